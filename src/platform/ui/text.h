#pragma once
// A text in its object's rectangle. `clipped` tells, after each layout, whether it still does not fit
// its box (after best fit) or lies partly off the screen. A mask hides a text without clipping it: a
// list scrolled half way is not a layout fault.
#include <string>

#include "platform/ui/graphic.h"
#include "platform/ui/text_layout.h"

namespace zub {

class Text : public Graphic {
 public:
  std::string text;  // UTF-8
  TextStyle style;

  bool clipped() const { return clipped_; }
  // The size it was drawn at in the last layout, in pixels.
  int drawn_pixel_size() const { return layout_.font ? layout_.font->pixel_size() : 0; }
  // Lays out for the rectangle without drawing; the canvas's query calls it too.
  void refresh(const Rect& rect, float scale, const Rect& screen);

  void draw(Painter& painter, const DrawContext& context) override;

 private:
  TextLayout layout_;
  std::string laid_text_;
  TextStyle laid_style_;
  glm::vec2 laid_box_{-1};
  float laid_scale_ = 0;
  bool clipped_ = false;
};

}  // namespace zub
