#include "fight/look_at_script.h"

#include <glm/gtx/quaternion.hpp>

#include <algorithm>
#include <cmath>

#include "platform/animation/animator.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"

namespace zub {
namespace {

constexpr int kStepsPerWork = 3;
constexpr float kSmoothRamp = 1.5f;    // seconds until a smooth turn reaches full speed
constexpr float kSmoothLength = 2;     // seconds until it ends
constexpr float kSmoothStart = 0.25f;  // turning factor at its start
constexpr float kAtOnce = 2;           // a factor that turns fully
constexpr float kStrikingSlowdown = 1.5f;
constexpr int kInputLockLayer = 3;
constexpr float kReachMargin = 0.25f;  // metres: a strike aims through the target, not at its surface

}  // namespace

glm::quat facing_rotation(const glm::vec3& from, const glm::vec3& to) {
  glm::vec3 d = to - from;
  if (d.x == 0 && d.z == 0) return glm::quat(1, 0, 0, 0);
  return glm::angleAxis(std::atan2(d.x, d.z), glm::vec3(0, 1, 0));
}

LookAtScript::LookAtScript() {
  ZUB_EVENT(Z_Angry);
  ZUB_EVENT(Z_Pain);
}

glm::quat LookAtScript::facing() const {
  return OtherOpponent ? facing_rotation(object().position(), OtherOpponent->position())
                       : object().rotation();
}

void LookAtScript::FixedUpdate() {
  if (++noteachFrame % kStepsPerWork != 0) return;
  if (!OtherOpponent) return;
  Distance = glm::distance(OtherOpponent->position(), object().position());
  // Strikes blend their near and far versions by the distance they have to cover when they start; it
  // stays while a strike plays, as the far version steps in. A strike aims through its target.
  if (PlayerAnimator && PlayerAnimator->has_parameter("ReachDistance") &&
      PlayerAnimator->current_state(2).is_name("NoAttack"))
    // The clips reach in the body's own metres: a smaller fighter covers a world metre with more of them.
    PlayerAnimator->set_float("ReachDistance",
                              (Distance + kReachMargin) / std::max(object().local_scale().x, 0.1f));
  if (FacingSmmoth) {
    T += kStepsPerWork * time().delta_time;
    TimerFloat = T / kSmoothRamp;
    if (T >= kSmoothLength) {
      FacingSmmoth = false;
      T = 0;
      TimerFloat = kAtOnce;
    }
  }
  newRotation = facing();
  bool free = !PlayerAnimator || PlayerAnimator->current_state(kInputLockLayer).is_name("NoAttack");
  float factor = std::clamp(free ? TimerFloat : TimerFloat / kStrikingSlowdown, 0.0f, 1.0f);
  object().set_rotation(glm::normalize(glm::lerp(object().rotation(), newRotation, factor)));
}

void LookAtScript::InstantRotation() {
  newRotation = facing();
  object().set_rotation(newRotation);
}

void LookAtScript::ResetSmooth() {
  TimerFloat = kSmoothStart;
  FacingSmmoth = true;
}

void LookAtScript::Z_Angry() {
  if (MeshAnimator) MeshAnimator->play("Angry");
}

void LookAtScript::Z_Pain() {
  if (MeshAnimator) MeshAnimator->play("Pain");
}

}  // namespace zub
