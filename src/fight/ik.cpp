#include "fight/ik.h"

#include "platform/animation/animator.h"
#include "platform/scene/object.h"

namespace zub {
namespace {

constexpr float kChestShare = 0.5f;  // the chest takes half the turn, the head the rest
constexpr float kHeadShare = 1;
constexpr glm::vec3 kParkedTarget{0, 0.5f, 1};  // in the body's space

}  // namespace

void IK::Start() {
  avatar = object().get<Animator>();
  ikActive = true;
}

// Sets next frame's look-at after this frame's pose, as the animator applies it after the pose.
void IK::LateUpdate() {
  if (!avatar) return;
  if (ikActive) {
    if (lookAtObj) avatar->set_look_at(lookAtObj->position(), lookAtWeight, kChestShare, kHeadShare);
  } else {
    avatar->clear_look_at();
    if (lookAtObj) lookAtObj->set_position(object().position() + object().rotation() * kParkedTarget);
  }
}

}  // namespace zub
