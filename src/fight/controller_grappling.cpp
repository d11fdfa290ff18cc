// Takedown and clinch starts, and the limb volumes around them.
#include "fight/controller.h"
#include "fight/health_seams.h"
#include "fight/hit_script.h"
#include "fight/input_script.h"
#include "fight/look_at_script.h"
#include "fight/touch_script.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/object.h"

namespace zub::fight {

// Starts the takedowns and clinches of both fighters. The starts go through grappling_start, which
// shuts off the controls, limb volumes and physics and rebinds both animators; the caller then
// sets the animation triggers or integers, puts one fighter at a fixed distance from the other and
// calls the seams. That order must hold, so that no animation value has to survive the rebind. The
// player's starts end by opening a struggle contest through a seam.
int next_takedown(const std::vector<int>& list, int& counter) {
  if (list.empty()) return 0;
  if (counter > static_cast<int>(list.size()) - 1) counter = 0;
  return list[counter++];
}

// HitCheckBool and Attack are cleared with the volumes, so a strike cut short leaves nothing
// pending; ColliderON restores neither value.
void Controller::ColliderOff() {
  for (auto* list : {&Player1Collider, &Player2Collider})
    for (Object* o : *list) {
      o->set_active(false);
      if (auto* h = o->get<HitScript>()) h->HitCheckBool = false;
    }
  for (Animator* a : {PlayerAnimator, OtherPlayerAnimC})
    if (a) a->set_integer("Attack", 0);
}

void Controller::ColliderON() {
  for (auto* list : {&Player1Collider, &Player2Collider})
    for (Object* o : *list) o->set_active(true);
  call(seams.computer_released);
}

LookAtScript* Controller::look(Animator* a) const { return a ? a->object().get<LookAtScript>() : nullptr; }

// What every grappling start shares: both fighters held still and facing, the controls off.
void Controller::grappling_start(bool takedown) {
  // Both animators are used without a null check, so callers test them first. Clearing RejectTacle
  // removes the mark of an earlier rejected takedown.
  for (Animator* a : {PlayerAnimator, OtherPlayerAnimC}) a->set_bool("RejectTacle", false);
  if (InputScript* in = player_input()) in->NoEventBool = true;
  call(seams.computer_grappled, takedown);
  if (touchscript) touchscript->set_enabled(false);
  if (JoyStickGO) JoyStickGO->set_active(false);
  call(seams.hide_ground_buttons);
  ColliderOff();
  for (Animator* a : {PlayerAnimator, OtherPlayerAnimC}) {
    Object& o = a->object();
    // Trigger capsules do not push each other apart and kinematic bodies ignore forces, so the
    // fighters can stand closer than their volumes would allow.
    if (auto* c = o.get<CapsuleCollider>()) c->set_trigger(true);
    if (auto* b = o.get<Rigidbody>()) b->set_kinematic(true);
    if (LookAtScript* l = look(a)) {
      l->InstantRotation();
      l->FacingSmmoth = false;
      l->TimerFloat = 0;
    }
    a->rebind();
  }
}

// The player is placed along the line from the opponent to him; the opponent keeps his place.
static void place_at(Object& player, const Object& opponent, float distance) {
  glm::vec3 d = player.position() - opponent.position();
  float len = glm::length(d);
  // Two fighters on the same spot give no direction, so -z is used and no division by zero occurs.
  // Otherwise a player 3 away along x ends 1.35 away along x in a takedown.
  glm::vec3 unit = len > 0 ? d / len : glm::vec3(0, 0, -1);
  player.set_position(opponent.position() + unit * distance);
}

void Controller::takedown(const char* attacker, const char* defender) {
  if (!PlayerAnimator || !OtherPlayerAnimC) return;
  grappling_start(true);
  PlayerAnimator->set_trigger(attacker);
  OtherPlayerAnimC->set_trigger(defender);
  place_at(PlayerAnimator->object(), OtherPlayerAnimC->object(), 1.35f);
  call(seams.camera_grappling, true);
  for (Animator* a : {PlayerAnimator, OtherPlayerAnimC})
    if (LookAtScript* l = look(a)) {
      l->TimerFloat = 0;
      l->InstantRotation();
    }
  call(seams.start_takedown_contest);
}

void Controller::GroundFunction() { takedown("SlamAttacker", "SlamDefender"); }
void Controller::GroundFunction_ThrowDown() { takedown("ThrowDownAttacker", "ThrowDownDefender"); }
void Controller::GroundFunction_TripTakedown() { takedown("TripTakeDownAttacker", "TripTakeDownDefender"); }

// Mirror of takedown(): the computer attacks and is the one moved, while the player keeps his
// place. The kind picks entry kind - 1, so 2 gives the throw-down pair; values outside 1 to 3
// return before anything changes. No struggle contest is opened here.
void Controller::ComputerTakedown(int kind) {
  if (!PlayerAnimator || !OtherPlayerAnimC || kind < 1 || kind > 3) return;
  static constexpr const char* attackers[] = {"SlamAttacker", "ThrowDownAttacker", "TripTakeDownAttacker"};
  static constexpr const char* defenders[] = {"SlamDefender", "ThrowDownDefender", "TripTakeDownDefender"};
  grappling_start(true);
  OtherPlayerAnimC->set_trigger(attackers[kind - 1]);
  PlayerAnimator->set_trigger(defenders[kind - 1]);
  place_at(OtherPlayerAnimC->object(), PlayerAnimator->object(), 1.35f);
  call(seams.camera_grappling, false);
  for (Animator* a : {PlayerAnimator, OtherPlayerAnimC})
    if (LookAtScript* l = look(a)) {
      l->TimerFloat = 0;
      l->InstantRotation();
    }
}

// Works through TakeDownList in order and wraps: with {1, 3} successive calls give slam, trip,
// slam. An empty list yields 0 and does nothing; a value outside 1 to 3 uses up its turn without a
// takedown.
void Controller::GroundTakeDowns() {
  switch (next_takedown(TakeDownList, GroundTakeDown_Counter)) {
    case 1:
      GroundFunction();
      break;
    case 2:
      GroundFunction_ThrowDown();
      break;
    case 3:
      GroundFunction_TripTakedown();
      break;
    default:
      break;
  }
}

void Controller::clinch(int player_code, int opponent_code) {
  if (!PlayerAnimator || !OtherPlayerAnimC) return;
  grappling_start(false);
  PlayerAnimator->set_integer("SubmissionInt", player_code);
  OtherPlayerAnimC->set_integer("SubmissionInt", opponent_code);
  for (Animator* a : {PlayerAnimator, OtherPlayerAnimC})
    if (LookAtScript* l = look(a)) l->InstantRotation();
  place_at(PlayerAnimator->object(), OtherPlayerAnimC->object(), 0.8f);
  call(seams.camera_grappling, false);
  // Replaces the rotation InstantRotation gave him; the flag below then lets Update carry him on
  // from 0.8 to ClinchStayPos over the following frames.
  if (ClinchStayPos) PlayerAnimator->object().set_rotation(ClinchStayPos->rotation());
  ClinchPosFixBool = true;
  call(seams.start_clinch_contest);
}

void Controller::ClinchFunction() { clinch(200, 201); }
void Controller::Clinch_Knee_Kick() {
  call(seams.player_off_the_ground);
  clinch(202, 203);
}

}  // namespace zub::fight
