/*
 * Converts between a finger's place on the bar, the value and the handle's anchors. A press stores
 * grab_, the finger's distance from the handle's start, and later drags subtract it, so on_press
 * has to come first.
 */
#include "platform/ui/scrollbar.h"

#include <algorithm>

#include "platform/scene/object.h"
#include "platform/ui/rect_transform.h"

namespace zub {

void Scrollbar::set_value(float v, bool notify) {
  v = std::clamp(v, 0.0f, 1.0f);
  if (v == value_) return;
  value_ = v;
  if (notify && on_changed) on_changed(value_);
}

float Scrollbar::along(glm::vec2 p) const {
  const RectTransform* r = rect();
  if (!r) return 0;
  const Rect& s = r->screen_rect();
  return vertical ? 1 - (p.y - s.y) / std::max(1.0f, s.h) : (p.x - s.x) / std::max(1.0f, s.w);
}

void Scrollbar::on_press(const Touch& touch) {
  // The handle's start travels over 1 - size only. At size 0.25 and value 0.5 it lies at 0.375; a
  // press at 0.5 stores 0.125, and (0.5 - 0.125) / 0.75 leaves the value at 0.5.
  const float free = std::max(1e-4f, 1 - size);
  const float at = along(touch.position);
  const float start = value_ * free;
  // A finger on the handle holds it where it is; one beside it jumps the handle there.
  grab_ = (at >= start && at <= start + size) ? at - start : size * 0.5f;
  set_value((at - grab_) / free);
}

void Scrollbar::on_drag(const Touch& touch) {
  const float free = std::max(1e-4f, 1 - size);
  set_value((along(touch.position) - grab_) / free);
}

void Scrollbar::Update() {
  Selectable::Update();
  if (!handle) return;
  const float s = std::clamp(size, 0.05f, 1.0f);
  const float start = value_ * (1 - s);
  // With no size or offset of its own, the handle covers exactly its anchor box.
  handle->size = glm::vec2(0);
  handle->position = glm::vec2(0);
  if (vertical) {
    handle->anchor_min = {0, 1 - start - s};
    handle->anchor_max = {1, 1 - start};
  } else {
    handle->anchor_min = {start, 0};
    handle->anchor_max = {start + s, 1};
  }
}

}  // namespace zub
