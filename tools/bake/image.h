#pragma once
// RGBA pictures for the bake: read, resample, paint and encode as PNG.
#include <cstdint>
#include <filesystem>
#include <vector>

#include <glm/glm.hpp>

namespace zub::bake {

struct Image {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;  // rows from the top, 4 bytes a pixel

  Image() = default;
  Image(int w, int h, glm::vec4 fill);
  glm::vec4 at(int x, int y) const;  // 0 to 1 per channel
  void set(int x, int y, glm::vec4 colour);
  glm::vec4 sample(glm::vec2 uv) const;  // bilinear, uv in glTF convention, clamped
  Image resized(int w, int h) const;
};

Image read_png(const std::filesystem::path& file);
std::vector<unsigned char> encode_png(const Image& image);
void write_png(const Image& image, const std::filesystem::path& file);

}  // namespace zub::bake
