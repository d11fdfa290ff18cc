/*
 * Scrolls by writing the content's position, which is the only record of how far the view has
 * moved; scroll() derives its fraction from it and set_scroll() writes it back. A drag moves the
 * content and leaves a velocity, which Update glides on with once the finger is up. Update then
 * matches the bars to the content, or the content to a bar that is held.
 */
#include "platform/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scrollbar.h"

namespace zub {

glm::vec2 ScrollView::room() const {
  const RectTransform* view = rect();
  if (!view || !content) return glm::vec2(0);
  const glm::vec2 s = view->total_scale();
  const glm::vec2 viewport{view->screen_rect().w / std::max(s.x, 1e-4f),
                           view->screen_rect().h / std::max(s.y, 1e-4f)};
  // Dividing by the total scale brings the viewport into the units of content->size: a view 600
  // pixels high at scale 1.5 is 400 units, so content of 1000 can move 600. The floor of 0 keeps
  // the bounds in clamp() in order.
  return glm::max(glm::vec2(0), content->size - viewport);
}

glm::vec2 ScrollView::scroll() const {
  if (!content) return glm::vec2(0);
  const glm::vec2 r = room();
  return {r.x > 0 ? -content->position.x / r.x : 0, r.y > 0 ? content->position.y / r.y : 0};
}

void ScrollView::set_scroll(glm::vec2 n) {
  if (!content) return;
  const glm::vec2 r = room();
  if (horizontal) content->position.x = -std::clamp(n.x, 0.0f, 1.0f) * r.x;
  if (vertical) content->position.y = std::clamp(n.y, 0.0f, 1.0f) * r.y;
}

// Needs content to be set; both callers check it first.
void ScrollView::clamp() {
  const glm::vec2 r = room();
  content->position.x = std::clamp(content->position.x, -r.x, 0.0f);
  content->position.y = std::clamp(content->position.y, 0.0f, r.y);
}

void ScrollView::on_press(const Touch&) {
  dragging_ = true;
  velocity_ = glm::vec2(0);
}

void ScrollView::on_drag(const Touch& touch) {
  if (!content || !rect()) return;
  const glm::vec2 s = rect()->total_scale();
  glm::vec2 d = touch.delta / glm::max(s, glm::vec2(1e-4f));
  if (!horizontal) d.x = 0;
  if (!vertical) d.y = 0;
  content->position += d;
  clamp();
  // Only the latest step counts, so a finger that rests before it lifts leaves no fling.
  velocity_ = d / frame_seconds;
}

void ScrollView::Update() {
  Selectable::Update();
  if (!content) return;
  if (!pressed()) {
    dragging_ = false;
    // A fling glides on in real time, so menus scroll at time scale 0 too.
    const float dt = time().unscaled_delta_time;
    content->position += velocity_ * dt;
    // The power of dt makes the decay independent of the frame rate: two steps of half a second
    // slow the fling as much as one of a second.
    velocity_ *= std::pow(deceleration, dt);
    if (glm::length(velocity_) < 1) velocity_ = glm::vec2(0);
    clamp();
  }
  const glm::vec2 at = scroll();
  // The bars' handles show the part of the content in view.
  const Rect v = rect() ? rect()->screen_rect() : Rect{}, c = content->screen_rect();
  const glm::vec2 shown =
      glm::min(glm::vec2(1), glm::vec2(v.w / std::max(c.w, 1.0f), v.h / std::max(c.h, 1.0f)));
  // A bar shows only while there is something to scroll.
  if (vertical_bar) vertical_bar->object().set_active(shown.y < 0.999f);
  if (horizontal_bar) horizontal_bar->object().set_active(shown.x < 0.999f);
  if (vertical_bar) {
    vertical_bar->size = shown.y;
    if (vertical_bar->pressed())
      set_scroll({at.x, vertical_bar->value()});
    else
      vertical_bar->set_value(at.y, false);
  }
  if (horizontal_bar) {
    horizontal_bar->size = shown.x;
    if (horizontal_bar->pressed())
      set_scroll({horizontal_bar->value(), at.y});
    else
      horizontal_bar->set_value(at.x, false);
  }
}

}  // namespace zub
