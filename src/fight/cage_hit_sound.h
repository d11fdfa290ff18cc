#pragma once
// Sounds when a fighter's body is thrown against the ropes or the cage.
#include "platform/scene/component.h"

namespace zub {

class CageHitSound : public Component {
 public:
  void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace zub
