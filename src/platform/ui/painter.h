#pragma once
// Turns the screen toolkit's shapes into the renderer's triangles, batched by texture and clip. Flat
// colours use a white spot of the glyph atlas, so that a screen of boxes and text is one batch.
#include <glm/glm.hpp>

#include <vector>

#include "platform/render/canvas.h"

namespace zub {

class Painter {
 public:
  // One painter at a time: it fills the one buffer of triangles.
  explicit Painter(Canvas2D& target);
  ~Painter() { flush(); }
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  glm::ivec2 size() const { return target_.size(); }
  void set_clip(const Rect& clip);
  const Rect& clip() const { return clip_; }

  // A rectangle; uv (u0, v0, u1, v1) maps its bottom-left and top-right corners.
  void quad(const Rect& r, glm::vec4 color, Texture* texture = nullptr, glm::vec4 uv = {0, 0, 1, 1});
  // Any triangles, three vertices each.
  void triangles(const std::vector<Vertex2D>& vertices, Texture* texture);
  void flush();

 private:
  void use(Texture* texture);
  Canvas2D& target_;
  Rect clip_;
  Texture* texture_ = nullptr;
  std::vector<Vertex2D>& batch_;  // kept from picture to picture, so it does not grow anew each time
};

}  // namespace zub
