/*
 * Clips one rectangle to another; where they do not meet, width or height is 0, never negative.
 */
#include "platform/render/canvas.h"

#include <algorithm>

namespace zub {

Rect Rect::intersect(const Rect& o) const {
  const float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
  const float x1 = std::min(x + w, o.x + o.w), y1 = std::min(y + h, o.y + o.h);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace zub
