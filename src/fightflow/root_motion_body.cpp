#include "fightflow/root_motion_body.h"

#include "platform/animation/animator.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"

namespace zub {

void RootMotionBody::Awake() {
  body_ = object().get<Rigidbody>();
  auto* animator = object().get<Animator>();
  if (!body_ || !animator) return;
  animator->root_motion_handler = [this](const glm::vec3& d) { pending_ += d; };
}

void RootMotionBody::FixedUpdate() {
  if (!body_ || body_->kinematic()) return;
  // The animation phase ran after the last fixed steps: its motion covers one frame of game time.
  const float dt = time().time_scale * frame_seconds;
  const glm::vec3 v = dt > 0 ? pending_ / dt : glm::vec3(0);
  body_->set_velocity({v.x, body_->velocity().y, v.z});
  pending_ = glm::vec3(0);
}

}  // namespace zub
