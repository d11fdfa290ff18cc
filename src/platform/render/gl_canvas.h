#pragma once
// The canvas that the screen toolkit draws on: triangles are gathered while texture and clip stay the
// same, into one run a call; at the layer's end all runs go up in one buffer and are drawn in order.
// A software rasteriser pays dearly for a buffer refilled between the draws that read it.
#include <memory>
#include <vector>

#include "platform/render/canvas.h"

namespace zub {

class GlCanvas : public Canvas2D {
 public:
  GlCanvas();
  ~GlCanvas() override;

  void begin(glm::ivec2 window_size);
  void end();  // draws what is gathered
  void draw(std::span<const Vertex2D> triangles, Texture* texture, const Rect& clip) override;
  glm::ivec2 size() const override { return size_; }
  int draw_calls() const { return calls_; }  // since begin

 private:
  struct Run {
    Texture* texture;
    Rect clip;
    std::size_t first, count;  // vertices of the layer's buffer
    unsigned handle;           // the texture's GL name, once uploaded
  };
  glm::ivec2 size_{0};
  std::vector<Vertex2D> vertices_;
  std::vector<Run> runs_;
  std::shared_ptr<Texture> white_;
  unsigned vao_ = 0, vbo_ = 0, generation_ = 0;
  int calls_ = 0;
};

}  // namespace zub
