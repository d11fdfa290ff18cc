#pragma once
// A canvas that draws the toolkit's triangles into memory, so that tests can read pixels and write
// pictures without a GPU.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/render/canvas.h"

namespace zub::testing {

class SoftCanvas : public Canvas2D {
 public:
  SoftCanvas(int width, int height, glm::vec4 clear = {0, 0, 0, 1});
  void draw(std::span<const Vertex2D> triangles, Texture* texture, const Rect& clip) override;
  glm::ivec2 size() const override { return {width_, height_}; }

  // The colour at a pixel from the bottom left, 0 to 1.
  glm::vec4 at(int x, int y) const;
  // Writes the picture as a PNG, top row first.
  bool save_png(const std::string& path) const;

 private:
  int width_, height_;
  std::vector<glm::vec4> pixels_;  // first row at the bottom
};

}  // namespace zub::testing
