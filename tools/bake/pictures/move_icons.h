#pragma once
// The move icons: every move of the catalogue drawn on a roster fighter at its telling frame.
#include <filesystem>

namespace zub::bake::pictures {

// Reads content/pictures/move_icons.yaml and content/moves/, draws with the assets baked under `out`
// (bodies and clips) and writes MoveSprites/ and GroundSprites/ there. A move without a clip stops it.
void bake_move_icons(const std::filesystem::path& content, const std::filesystem::path& out);

}  // namespace zub::bake::pictures
