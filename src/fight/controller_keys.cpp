// The developer keys: with the game's developer keys on, the keyboard drives the player's fighter
// directly, to try strikes and grappling without the touch controls.
#include "fight/controller.h"
#include "fight/health_script.h"
#include "fight/tackle.h"
#include "platform/animation/animator.h"
#include "platform/input/input.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"

namespace zub::fight {

// Maps key presses onto the player's animator, the strike commands and a few fight values, and
// returns at once unless developer keys are on and the player has an animator. Update calls it
// each frame. The first groups of keys act in any fighting state, while the number keys at the end
// need a fighter who is free to strike. The letter strikes write Attack directly and bypass
// punch(), so its knocked-on ban and hand alternation do not apply to them.
void Controller::developer_keys() {
  Input& in = input();
  if (!in.developer_keys() || !PlayerAnimator) return;
  const std::pair<const char*, int> strikes[] = {{"Y", 104}, {"X", 105}, {"C", 72},
                                                 {"V", 38},  {"B", 39},  {"N", 41}};
  for (auto [key, id] : strikes)
    if (in.key_down(key)) PlayerAnimator->set_integer("Attack", id);
  if (in.key_down("Space") && OtherPlayerAnimC)
    if (auto* h = OtherPlayerAnimC->object().get<HealthScript>()) h->life = 100;
  // One body handles both press and release; BlockCounter restarts on either.
  for (bool down : {true, false})
    if (down ? in.key_down("Q") : in.key_up("Q")) {
      PlayerAnimator->set_bool("BlockUp", down);
      if (MyHealthScript) MyHealthScript->BlockCounter = 0;
    }
  // Straight onto the ground, the player on top, with both bodies kept upright.
  if (in.key_down("0")) {
    PlayerAnimator->set_integer("GroundInt", 202);
    if (OtherPlayerAnimC) OtherPlayerAnimC->set_integer("GroundInt", 201);
    for (Animator* a : {PlayerAnimator, OtherPlayerAnimC})
      if (auto* body = a ? a->object().get<Rigidbody>() : nullptr) body->set_constraints(freeze_rotation);
  }
  // Goes through takedown(), so the struggle contest is requested as well.
  if (in.key_down("R")) GroundFunction_TripTakedown();
  if (in.key_down("T"))
    if (auto* tackle = PlayerAnimator->object().get<Tackle>()) tackle->Submission1();
  const std::pair<const char*, const char*> steps[] = {
      {"A", "StepBackward"}, {"W", "StepLeft"}, {"D", "StepForward"}, {"S", "StepRight"}};
  // A step lasts from press to release, except that Update clears StepForward again below a
  // distance of 0.75.
  for (auto [key, step] : steps) {
    if (in.key_down(key)) PlayerAnimator->set_bool(step, true);
    if (in.key_up(key)) PlayerAnimator->set_bool(step, false);
  }
  // Without a health script this is false. At energy 29 the keys 1 to 7 do nothing, the time scale
  // keys included.
  bool free = MyHealthScript && MyHealthScript->energy >= 30 &&
              PlayerAnimator->current_state(4).is_name("NoPassiv") &&
              PlayerAnimator->current_state(5).is_name("New State");
  if (!free) return;
  if (in.key_down("1")) TapJabHead();
  if (in.key_down("2")) SwipeR();
  if (in.key_down("3")) SwipeUP();
  if (in.key_down("4")) TapJabBody();
  if (in.key_down("5")) SwipeRLow();
  if (in.key_down("6")) time().time_scale = 0.4f;
  if (in.key_down("7")) time().time_scale = 1;
}

}  // namespace zub::fight
