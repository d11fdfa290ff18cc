#pragma once
// A limb's hit volume. Armed at the strike frame; the first touch of the other fighter's body volume
// ("BodyP2" for the player's limbs, "BodyP1" for the computer's) hands the blow on and disarms it, so
// one arming hits at most once.
#include "platform/scene/component.h"

namespace zub {

class HealthScript;
class InputScript;

class HitScript : public Component {
 public:
  zub::InputScript* InputScript = nullptr;  // the owning fighter's
  bool HitCheckBool = false;                // armed
  HealthScript* otherHealthScript = nullptr;
  bool AI_Bool = false;  // the computer fighter's limb

  // Armed or disarmed together with its object and its capsule.
  void arm(bool on);

  void OnTriggerEnter(Collider& other) override;
};

}  // namespace zub
