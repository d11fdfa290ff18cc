// Strike commands, the direction buttons and the dodge window.
#include "fight/controller.h"
#include "fight/input_script.h"
#include "platform/animation/animator.h"
#include "platform/random.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"

namespace zub::fight {

// Turns strike commands into the animator's Attack number and keeps the timed dodge window. The
// commands hand a PunchPair to punch(), where choose_punch alternates hands through the shared
// LastPunchLeftBool: after a left comes a right, and while the pair's forcing state plays the
// result is the right whatever came before. The direction buttons set and clear animator bools,
// and DodgeActiv raises DodgeChance until close_dodge takes it back.
int choose_punch(const PunchPair& pair, bool forcing_state_playing, bool& last_left) {
  if (forcing_state_playing) last_left = true;
  last_left = !last_left;
  return last_left ? pair.left : pair.right;
}

void Controller::punch(const PunchPair& pair) {
  if (NoPunchesKnockedOn || !PlayerAnimator) return;
  bool forced = PlayerAnimator->current_state(2).is_name(pair.forcing_state);
  PlayerAnimator->set_integer("Attack", choose_punch(pair, forced, LastPunchLeftBool));
}

void Controller::TapJabHead() { punch(jab_head); }
void Controller::SwipeR() { punch(hook_head); }
void Controller::SwipeUP() { punch(uppercut_head); }
void Controller::TapJabBody() { punch(jab_body); }
void Controller::SwipeRLow() { punch(uppercut_body); }
void Controller::SwipeDown2() {
  if (NoPunchesKnockedOn) return;
  // Each third of the draw picks one pair: 500 gives the body hook, 1500 the body uppercut, 2500
  // the body jab.
  int r = random().range(0, 3000);
  punch(r < 1000 ? hook_body : r < 2000 ? uppercut_body : jab_body);
}

namespace {
const char* const direction_bools[] = {"ForwardBool", "BackwardBool", "LeftBool", "RightBool"};
}

// Clears what SendInput2 sets; an index outside 0 to 3 is ignored, which keeps the array access in
// bounds.
void Controller::SendInput(int InputInt) {
  if (InputInt >= 0 && InputInt < 4 && PlayerAnimator)
    PlayerAnimator->set_bool(direction_bools[InputInt], false);
}
void Controller::SendInput2(int InputInt) {
  if (InputInt >= 0 && InputInt < 4 && PlayerAnimator)
    PlayerAnimator->set_bool(direction_bools[InputInt], true);
}

void Controller::ContinueTime() { time().time_scale = 1; }

void Controller::DodgeActiv() {
  InputScript* in = player_input();
  if (!in) return;
  in->DodgeChance = 100;
  start_routine(close_dodge(++dodge_openings_));
}

// A newer opening keeps the window open for its own full length.
Routine Controller::close_dodge(int opening) {
  co_await seconds(dodge_window);
  // If opening 2 starts while 1 is waiting, 1 wakes to find dodge_openings_ at 2 and leaves
  // DodgeChance at 100.
  if (opening != dodge_openings_) co_return;
  if (InputScript* in = player_input()) in->DodgeChance = 0;
}

InputScript* Controller::player_input() const {
  return PlayerAnimator ? PlayerAnimator->object().get<InputScript>() : nullptr;
}
InputScript* Controller::opponent_input() const {
  return OtherPlayerAnimC ? OtherPlayerAnimC->object().get<InputScript>() : nullptr;
}

}  // namespace zub::fight
