#pragma once
// Varies the idle pose every two seconds while the fighters stand apart.
#include "platform/scene/component.h"

namespace zub {

class Idle_Generator : public Component {
 public:
  void Start() override;

 private:
  Routine vary();
};

// The idle variant for a draw from 0 to 4999 at this distance: 0 to 4 apart, 0 close up.
int idle_variant(int draw, float distance);

}  // namespace zub
