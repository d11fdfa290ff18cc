// The stick's steps: small ones after a short hold, big ones near the rim while stamina allows.
#include "fight/controller.h"
#include "fight/health_script.h"
#include "fight/health_seams.h"
#include "fight/touch_script.h"
#include "platform/animation/animator.h"

namespace zub {

void TouchScript::apply(const StepRequest& r) {
  // The idle integer is cleared before the request's bools are set.
  if (r.clear_idle) PlayerAnimator->set_integer("IdleInt", 0);
  for (std::string_view b : r.bools) PlayerAnimator->set_bool(b, true);
}

void TouchScript::steps(const StickReading& s) {
  bool knocked = Controller && Controller->NoPunchesKnockedOn;
  // Only the small steps need the 0.2 s hold; a stick at exactly big_step_distance already takes
  // the branch below, which has none.
  if (DelayT > 0.2f && s.distance < big_step_distance) {
    ResetMovement();
    if (s.distance > 0) apply(step_request(s.position, false, knocked));
    Not_MovedJoystick = s.distance == 0;
    PlayerAnimator->set_layer_weight(4, 0.5f);
  }
  if (s.distance < big_step_distance) return;
  ResetSmalMovement();
  PlayerAnimator->set_layer_weight(4, 0.5f);
  // Lessons return before the stamina test, so an exhausted fighter can still practise big steps.
  if (TutorialBool) {
    StepRequest r = lesson_step_request(s.position, No_BigSwipeBool);
    apply(r);
    if (r.backward) call(lessons.backward, !No_BigSwipeBool);
    return;
  }
  // Energy of exactly 30 is too little; fresh then is false, giving the same request as a small
  // step.
  bool fresh = HealthScriptS && HealthScriptS->energy > 30 && !PlayerAnimator->get_bool("TiredBool2");
  apply(step_request(s.position, fresh, knocked));
}

}  // namespace zub
