#pragma once
// Drawing an SVG file into an RGBA picture of a chosen size, for the bake's flat art.
#include <filesystem>

#include "image.h"

namespace zub::bake {

// The picture scaled to `width` x `height` pixels, transparent where the drawing leaves it empty.
Image render_svg(const std::filesystem::path& file, int width, int height);

}  // namespace zub::bake
