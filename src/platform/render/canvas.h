#pragma once
// The 2D drawing that the screen toolkit hands the renderer: coloured, textured triangles in window
// pixels from the bottom left, clipped to a rectangle. The renderer batches them.
#include <glm/glm.hpp>

#include <functional>
#include <span>

#include "platform/render/texture.h"

namespace zub {

struct Vertex2D {
  glm::vec2 position;  // pixels from the bottom left of the window
  glm::vec2 uv;
  glm::vec4 color;  // straight alpha
};

struct Rect {
  float x = 0, y = 0, w = 0, h = 0;  // from the bottom left
  bool contains(glm::vec2 p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
  Rect intersect(const Rect& o) const;
};

class Canvas2D {
 public:
  virtual ~Canvas2D() = default;
  // Triangles, three vertices each; no texture draws flat colour.
  virtual void draw(std::span<const Vertex2D> triangles, Texture* texture, const Rect& clip) = 0;
  virtual glm::ivec2 size() const = 0;  // the window in pixels
};

}  // namespace zub
