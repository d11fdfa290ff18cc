/*
 * Turns a finger's place in window pixels into a vector within the unit circle and moves the knob
 * by it.
 */
#include "platform/ui/joystick.h"

#include <algorithm>

#include "platform/ui/rect_transform.h"

namespace zub {

void Joystick::Awake() { set_role("stick"); }

void Joystick::reset() { position_ = glm::vec2(0); }

void Joystick::follow(glm::vec2 finger) {
  const RectTransform* r = rect();
  if (!r) return;
  const Rect& s = r->screen_rect();
  const glm::vec2 centre{s.x + s.w * 0.5f, s.y + s.h * 0.5f};
  const glm::vec2 offset = (finger - centre) / std::max(1.0f, s.w * 0.5f);
  const float d = glm::length(offset);
  if (d <= dead_zone) {
    position_ = glm::vec2(0);
    return;
  }
  // Rescaled so that the output starts from 0 at the dead zone's edge: with 0.1, an offset of 0.55
  // gives 0.45 / 0.9 = 0.5.
  const float scaled = std::min(1.0f, (d - dead_zone) / (1 - dead_zone));
  position_ = offset / d * scaled;
}

void Joystick::Update() {
  Selectable::Update();
  if (!knob) return;
  const RectTransform* r = rect();
  if (r) knob->position = position_ * (r->size * 0.5f);
}

}  // namespace zub
