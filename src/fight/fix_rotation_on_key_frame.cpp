/*
 * Answers two animation events. Rotation_TO_Fix looks its clip up in a fixed table of poses and
 * overwrites the object's tilt, and for some clips its height. RipOffShirt starts the shirt's
 * animator and hands the shirt to a routine that destroys it after a delay.
 */
#include "fight/fix_rotation_on_key_frame.h"

#include <utility>

#include "fight/look_at_script.h"
#include "platform/animation/animator.h"
#include "platform/audio/source.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"

namespace zub {
namespace {

constexpr float kShirtLasts = 0.6f;  // seconds the torn shirt flies before it is gone

const std::pair<std::string_view, RestingPose> kPoses[] = {
    {"KOStomach 1", {0.063975f, -0.0185f, 0, false}}, {"KOFront", {3.61f, -0.122f, 0.993f, true}},
    {"LeftHitKO", {4.193f, -0.2218f, 0.994f, true}},  {"RightHitKO", {4.376f, -1.037f, 0.994f, true}},
    {"AnyKO", {4.376f, -1.037f, 0.994f, true}},       {"FrontKickKO", {4.376f, -1.037f, 0.994f, true}},
};

}  // namespace

const RestingPose* resting_pose(std::string_view clip) {
  for (const auto& [name, pose] : kPoses)
    if (name == clip) return &pose;
  return nullptr;
}

FixRotationOnKeyFrame::FixRotationOnKeyFrame() {
  ZUB_EVENT_STRING(Rotation_TO_Fix);
  ZUB_EVENT(RipOffShirt);
}

void FixRotationOnKeyFrame::Rotation_TO_Fix(const std::string& AnimationString) {
  auto* look = object().get<LookAtScript>();
  // The face reacts before the lookup, so a clip without an entry still gets it and then leaves
  // the body alone.
  if (look && look->MeshAnimator) look->MeshAnimator->play("KO");
  const RestingPose* pose = resting_pose(AnimationString);
  if (!pose) return;
  if (look) look->set_enabled(false);
  glm::vec3 euler = object().euler_angles();
  // Only x and z come from the table; keeping y lets the body lie in the direction it was facing.
  object().set_euler_angles({pose->x, euler.y, pose->z});
  if (pose->sets_height) {
    glm::vec3 p = object().position();
    object().set_position({p.x, pose->height, p.z});
  }
}

void FixRotationOnKeyFrame::RipOffShirt() {
  if (Object* shirt = object().descendant("RippedShirt")) {
    if (auto* animator = shirt->get<Animator>()) animator->set_enabled(true);
    start_routine(drop_shirt(shirt));
  }
  if (ScreamSoundGO) ScreamSoundGO->play();
}

Routine FixRotationOnKeyFrame::drop_shirt(Object* shirt) {
  co_await seconds(kShirtLasts);
  // The shirt may already be gone when the wait ends.
  if (shirt->alive()) shirt->scene().destroy(shirt);
}

}  // namespace zub
