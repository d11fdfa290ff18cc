/*
 * Moves t_ toward target_ each frame and derives both alpha and position from it, so reversing
 * midway continues from where the panel is.
 */
#include "scenes/theme/motion.h"

#include <algorithm>

#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/ui/rect_transform.h"

namespace zub::theme {

void PanelMotion::Start() {
  rect_ = object().get<RectTransform>();
  if (rect_) rest_ = rect_->position;
  apply();
}

void PanelMotion::show() {
  object().set_active(true);
  target_ = 1;
}

void PanelMotion::hide() { target_ = 0; }

void PanelMotion::Update() {
  const float step = time().unscaled_delta_time / std::max(seconds, 1e-3f);
  t_ = target_ > t_ ? std::min(target_, t_ + step) : std::max(target_, t_ - step);
  apply();
  if (t_ <= 0 && target_ <= 0) object().set_active(false);
}

void PanelMotion::apply() {
  if (!rect_) return;
  // Ease out: fast at first, settling gently.
  const float e = 1 - (1 - t_) * (1 - t_) * (1 - t_);
  // Halfway through, e is 0.875: the default slide has 5 of its 40 units left.
  rect_->alpha = e;
  rect_->position = rest_ + slide * (1 - e);
}

}  // namespace zub::theme
