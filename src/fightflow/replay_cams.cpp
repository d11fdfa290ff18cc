/*
 * Turns the camera to the followed head each frame and then, if asked, eases it forward.
 */
#include "fightflow/replay_cams.h"

#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/smooth_damp.h"

namespace zub {
namespace {

constexpr float kHeadAboveRoot = 1.62f;  // metres, for a target without a head bone

}  // namespace

glm::vec3 ReplayCams::head_of(Object* target) const {
  if (Object* bone = target->descendant("Bip001 Head")) return bone->position();
  return target->position() + glm::vec3(0, kHeadAboveRoot, 0);
}

void ReplayCams::face(Object* head) {
  if (head && head->alive()) object().look_at(head_of(head) + OffsetPlayer);
}

void ReplayCams::OnEnable() { face(Player2Head); }

void ReplayCams::LateUpdate() {
  // Aiming comes first, so the drift below follows the new view direction.
  face(Player1WinsBool ? Player1Head : Player2Head);
  if (!ReplayCamBool) return;
  const glm::vec3 at = object().position();
  // The goal is set anew ahead of the present position each frame, so the drift never arrives; a
  // longer SpeedOfCam slows it.
  object().set_position(smooth_damp(at, at + object().forward(), velocity, SpeedOfCam, time().delta_time));
}

}  // namespace zub
