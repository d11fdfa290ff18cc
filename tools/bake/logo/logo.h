#pragma once
// The logos: each SVG of content/logo drawn to "Logo/" + its name as a PNG, at the width that its
// screens and the canvas print need, keeping the drawing's proportions.
#include <filesystem>

namespace zub::bake {

// Writes out/Logo with its index file; a drawing SDL_image cannot read stops the bake.
void bake_logos(const std::filesystem::path& content, const std::filesystem::path& out);

}  // namespace zub::bake
