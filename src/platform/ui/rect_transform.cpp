/*
 * Works out where a box lies inside its parent. place and stretch only write the fields and return
 * the object for chaining; layout turns them into a rectangle and stores nothing.
 */
#include "platform/ui/rect_transform.h"

#include "platform/scene/object.h"

namespace zub {

RectTransform& RectTransform::place(glm::vec2 anchor, glm::vec2 at, glm::vec2 box_size) {
  return place(anchor, anchor, at, box_size);
}

RectTransform& RectTransform::place(glm::vec2 anchor, glm::vec2 pivot_point, glm::vec2 at,
                                    glm::vec2 box_size) {
  anchor_min = anchor_max = anchor;
  pivot = pivot_point;
  position = at;
  size = box_size;
  return *this;
}

RectTransform& RectTransform::stretch(glm::vec4 margins) {
  anchor_min = {0, 0};
  anchor_max = {1, 1};
  pivot = {0.5f, 0.5f};
  // Margins (10, 20, 30, 40) give size (-40, -60) and position (-10, -10); in a 400 x 300 parent
  // at the origin the box is 360 x 240 with its corner at (10, 20).
  size = {-(margins.x + margins.z), -(margins.y + margins.w)};
  position = {(margins.x - margins.z) * 0.5f, (margins.y - margins.w) * 0.5f};
  return *this;
}

Rect RectTransform::layout(const Rect& parent, glm::vec2 scale) const {
  const glm::vec2 origin{parent.x, parent.y}, extent{parent.w, parent.h};
  const glm::vec2 a0 = origin + anchor_min * extent, a1 = origin + anchor_max * extent;
  const glm::vec2 own = glm::vec2(object().local_scale());
  const glm::vec2 box = (a1 - a0) + size * scale;
  const glm::vec2 pivot_at = a0 + (a1 - a0) * pivot + position * scale;
  const glm::vec2 drawn = box * own;
  const glm::vec2 corner = pivot_at - pivot * drawn;
  return {corner.x, corner.y, drawn.x, drawn.y};
}

}  // namespace zub
