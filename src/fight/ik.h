#pragma once
// Aims a fighter's chest and head at a target through the animator's look-at; switched off, the
// target is parked in front of the body so that switching on again starts from a straight look.
#include "platform/scene/component.h"

namespace zub {

class Animator;
class Object;

class IK : public Component {
 public:
  Animator* avatar = nullptr;  // this object's animator, taken at start
  bool ikActive = false;       // set at start
  Object* lookAtObj = nullptr;
  float lookAtWeight = 1;

  void Start() override;
  void LateUpdate() override;
};

}  // namespace zub
