/*
 * Turns a finger's x into a value between the bounds, and in Update shows that value through the
 * fill and the handle.
 */
#include "platform/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace zub {

void Slider::set_value(float v, bool notify) {
  // std::clamp needs its bounds in order, so they are sorted in case min is above max.
  v = std::clamp(v, std::min(min, max), std::max(min, max));
  if (whole_numbers) v = std::round(v);
  if (v == value_) return;
  value_ = v;
  if (notify && on_changed) on_changed(value_);
}

void Slider::follow(float x) {
  const RectTransform* r = rect();
  if (!r || r->screen_rect().w <= 0) return;
  const Rect& s = r->screen_rect();
  set_value(min + (max - min) * std::clamp((x - s.x) / s.w, 0.0f, 1.0f));
}

void Slider::Update() {
  Selectable::Update();
  const float t = normalized();
  if (fill) fill->fill_amount = t;
  if (handle) handle->anchor_min.x = handle->anchor_max.x = t;
}

}  // namespace zub
