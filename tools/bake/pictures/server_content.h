#pragma once
// What the game's server serves under /content/, laid out by the bake in out/server: its own intro
// ("Intro/Intro.mp4"), the content archive ("ZubFiles.zip", unpacked into the game's data folder: the
// training pictures), the training pictures one by one ("Training/FOLDER/SeqN.jpg") and the promotion
// picture. Run `zub-server --content build/assets/server`.
#include <filesystem>
#include <string>
#include <vector>

namespace zub::bake::pictures {

// The archive's entries: every file under `folder`, by its path relative to it with "/" between
// parts, in name order.
std::vector<std::string> archive_entries(const std::filesystem::path& folder);
// Writes the zip of those entries; a failure stops the bake.
void write_archive(const std::filesystem::path& folder, const std::filesystem::path& zip);

// Lays out out/server from what is baked under `out` and content/pictures/server.yaml.
void bake_server_content(const std::filesystem::path& content, const std::filesystem::path& out);

}  // namespace zub::bake::pictures
