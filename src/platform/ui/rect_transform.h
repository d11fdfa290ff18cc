#pragma once
// The rectangle of a screen object, laid out inside its parent's rectangle. Values are in canvas
// units: pixels of the 1280 x 720 reference screen, which the canvas scales to the window.
//
//   anchor_min, anchor_max  corners of the anchor box, as fractions of the parent (0,0 bottom left)
//   pivot                   the point of the rectangle that `position` places, as fractions of it
//   position                the pivot's offset from the same fraction of the anchor box
//   size                    added to the anchor box's size (with equal anchors it is the size itself)
//
// The object's local scale (x, y) scales the rectangle and everything under it about the pivot; buttons
// use it for their press motion. `alpha` fades the object and everything under it.
#include <glm/glm.hpp>

#include "platform/render/canvas.h"
#include "platform/scene/component.h"

namespace zub {

class RectTransform : public Component {
 public:
  glm::vec2 anchor_min{0.5f};
  glm::vec2 anchor_max{0.5f};
  glm::vec2 pivot{0.5f};
  glm::vec2 position{0};
  glm::vec2 size{100, 100};
  float alpha = 1;  // 0 to 1

  // A box of a fixed size at an anchor point of the parent; pivot defaults to the anchor.
  RectTransform& place(glm::vec2 anchor, glm::vec2 at, glm::vec2 box_size);
  RectTransform& place(glm::vec2 anchor, glm::vec2 pivot_point, glm::vec2 at, glm::vec2 box_size);
  // Fills the parent, less margins (left, bottom, right, top).
  RectTransform& stretch(glm::vec4 margins = glm::vec4(0));

  // The rectangle inside a parent rectangle, both in the same units; scale is the parent's total scale.
  Rect layout(const Rect& parent, glm::vec2 scale) const;

  // Where the last layout put it: window pixels, and its total scale.
  const Rect& screen_rect() const { return screen_rect_; }
  glm::vec2 total_scale() const { return total_scale_; }
  float total_alpha() const { return total_alpha_; }

 private:
  friend class Canvas;
  Rect screen_rect_;
  glm::vec2 total_scale_{1};
  float total_alpha_ = 1;
};

}  // namespace zub
