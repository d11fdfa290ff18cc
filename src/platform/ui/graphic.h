#pragma once
// Something the canvas draws in its object's rectangle: an image or a text.
#include <glm/glm.hpp>

#include "platform/render/canvas.h"
#include "platform/scene/component.h"

namespace zub {

class Painter;

// What the canvas hands a graphic when it draws: its rectangle in window pixels, its total scale and
// alpha, and the canvas's own scale from reference units to pixels.
struct DrawContext {
  Rect rect;
  glm::vec2 scale{1};  // canvas scale times every local scale above
  float alpha = 1;
};

class Graphic : public Component {
 public:
  glm::vec4 color{1, 1, 1, 1};  // straight alpha
  glm::vec4 tint{1, 1, 1, 1};   // multiplies color; set by the selectable that shows its state with it
  // Touches stop at it: it can be pressed through its selectable, and it covers what lies under it.
  bool raycast_target = false;

  virtual void draw(Painter& painter, const DrawContext& context) = 0;
};

}  // namespace zub
