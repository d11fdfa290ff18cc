#pragma once
// The ring's volume: counts the fighters standing inside the ropes, so that grappling starts only
// where the paired moves fit. The fighters' root volumes carry the tags "Player1" and "Player2".
#include "platform/scene/component.h"

namespace zub {

class MidPosition : public Component {
 public:
  int PlayersInTheRing = 0;  // 0 to 2
  bool Player1InsideBool = false;

  // Switches the volume off and on again, so that the fighters inside are counted afresh.
  Routine ResetFunc();

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
};

}  // namespace zub
