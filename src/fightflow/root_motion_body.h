#pragma once
// Carries a fighter's rigid body by the steps of his clips: the animator's root motion of a frame
// becomes the body's speed over the next fixed step, so the ropes and the other fighter stop him, and a
// frame without root motion stands him still.
#include <glm/glm.hpp>

#include "platform/scene/component.h"

namespace zub {

class Animator;
class Rigidbody;

class RootMotionBody : public Component {
 public:
  // Takes over the animator's root motion for the body; both sit on this object.
  void Awake() override;
  void FixedUpdate() override;

 private:
  Rigidbody* body_ = nullptr;
  glm::vec3 pending_{0};  // world metres moved by the clips since the last fixed step
};

}  // namespace zub
