#pragma once
// The game's mark sweeping over the screen between two views, as a broadcast cuts from the
// corners to the ring: shown, it grows in, holds and fades, then hides itself. It runs on real time,
// so a paused fight still finishes its cut.
#include "platform/scene/component.h"

namespace zub {

class RectTransform;

inline constexpr float kWipeIn = 0.2f, kWipeHold = 0.45f, kWipeOut = 0.35f;  // seconds

class LogoWipe : public Component {
 public:
  RectTransform* rect = nullptr;  // the logo's; this object's unless set

  void OnEnable() override { t_ = 0; }
  void Update() override;

 private:
  float t_ = 0;
};

// The logo's opacity and scale at t seconds into its sweep.
struct WipeLook {
  float alpha = 0;
  float scale = 1;
};
WipeLook wipe_look(float t);

}  // namespace zub
