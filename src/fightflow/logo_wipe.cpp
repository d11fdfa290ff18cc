/*
 * Turns the sweep's age into opacity and scale, applies both each frame and switches the object
 * off after the last stretch.
 */
#include "fightflow/logo_wipe.h"

#include <algorithm>

#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/ui/rect_transform.h"

namespace zub {

WipeLook wipe_look(float t) {
  if (t < kWipeIn) {
    const float k = t / kWipeIn;
    return {k, 0.6f + 0.4f * k};
  }
  if (t < kWipeIn + kWipeHold) return {1, 1 + 0.05f * (t - kWipeIn) / kWipeHold};
  // Scale carries on from the hold's last 1.05 up to 1.3; the clamp stops a late frame from giving
  // negative opacity.
  const float k = std::clamp((t - kWipeIn - kWipeHold) / kWipeOut, 0.0f, 1.0f);
  return {1 - k, 1.05f + 0.25f * k};
}

void LogoWipe::Update() {
  if (!rect) rect = object().get<RectTransform>();
  t_ += time().unscaled_delta_time;
  const WipeLook look = wipe_look(t_);
  if (rect) {
    rect->alpha = look.alpha;
    object().set_local_scale({look.scale, look.scale, 1});
  }
  if (t_ >= kWipeIn + kWipeHold + kWipeOut) object().set_active(false);
}

}  // namespace zub
