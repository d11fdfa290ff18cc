#pragma once
// PNG and JPEG in and out, through SDL_image: a bitmap is straight RGBA with the first row at the bottom.
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace zub {

struct Bitmap {
  int width = 0;  // 0 when there is no picture
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

Bitmap decode_image(std::span<const std::uint8_t> encoded);
// Writes a PNG; false (and a logged reason) when it cannot.
bool save_png(const std::filesystem::path& file, const Bitmap& image);

}  // namespace zub
