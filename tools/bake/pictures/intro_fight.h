#pragma once
// The intros drawn from our own fighters: two of the roster trading blows in a dark ring under one lamp,
// the camera drifting round them, until the logo lands over the scene and the picture settles.
#include <filesystem>

namespace zub::bake::pictures {

// Writes out/Intro.mp4, the intro packaged with the game, from the baked bodies and clips.
void bake_intro(const std::filesystem::path& content, const std::filesystem::path& out);
// Writes the server's intro, another pair and other blows, to `file`: the game plays its first 3 s.
void bake_server_intro(const std::filesystem::path& content, const std::filesystem::path& out,
                       const std::filesystem::path& file);

}  // namespace zub::bake::pictures
