// The three ways back to the stand-up: the delayed stand-up after a contest, the top fighter getting
// up, and the immediate reset at a finish or a round's end.
#include <array>
#include <string_view>

#include "fight/controller.h"
#include "fight/corner_mini_game.h"
#include "fight/health_script.h"
#include "fight/health_seams.h"
#include "fight/look_at_script.h"
#include "fight/tackle.h"
#include "fight/touch_script.h"
#include "platform/animation/animator.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/object.h"
#include "platform/scene/routine.h"
#include "platform/ui/joystick.h"

namespace zub {
namespace {

// The top fighter's exit waits twice, 0.5 before the stand-up animation is asked for and then 2
// more before EndGround, so control comes back about 2.5 after the call.
constexpr float kTopGetsUpDelay = 0.5f;
constexpr float kTopGetsUpStand = 2;
constexpr float kGuillotineFacingDelay = 0.75f;

// The stick is activated before its Joystick is reset, so the player starts the stand-up without a
// leftover deflection.
void stick_back(Object* stick) {
  if (!stick) return;
  stick->set_active(true);
  if (auto* joystick = stick->get<Joystick>()) joystick->reset();
}

// A missing fighter or one without a HealthScript counts as alive, so only a known life of 0 or
// less selects the finish animations.
bool alive(Object* fighter) {
  auto* health = fighter ? fighter->get<HealthScript>() : nullptr;
  return !health || health->life > 0;
}

}  // namespace

// Tells DeactivateGround whether the fighters can go straight to the clinch transition. The match
// is exact, so a state renamed in the animator must be renamed here too, or it falls into the
// SubmissionInt branch.
bool ground_state_for_clinch_exit(std::string_view state) {
  static constexpr std::array<std::string_view, 13> states = {
      "IdleAttacker",      "ElbowLeft",    "Ground_RightJab",   "GroundLeftJab",      "GroundHammerLeft",
      "ElbowRight",        "IdleDefender", "PassivGroundRight", "RightPunchDefender", "PassivGroundLeft",
      "LeftPunchDefender", "ClinchIdleP",  "ClinchIdleA"};
  for (std::string_view s : states)
    if (s == state) return true;
  return false;
}

// Puts the pair upright at standing height at once, but leaves the controls, camera and facing to
// EndGround, which runs when DelayT is over.
void Tackle::EndGroundDelay(float DelayT) {
  DelayTimeF = DelayT;
  ground_views_off();
  both_speeds_normal();
  both_upright();
  // The freeze is added to this object's existing constraints with an OR; a plain assignment would
  // release whatever else was locked.
  if (auto* body = object().get<Rigidbody>()) body->set_constraints(body->constraints() | freeze_position_y);
  both_heights(kStandingHeight);
  start_routine(after(
      DelayT, [this] { EndGround(); }, true));
  ExtraDelayEndGround();
}

// Gives the fight back to the player. NotBetweenRoundBool and GameOverBool are one-shot flags:
// each is read first and cleared afterwards, so moving a clearing line up would change what the
// earlier steps do.
void Tackle::EndGround() {
  both_speeds_normal();
  for (Object* fighter : {Player1GO, Player2GO})
    if (auto* health = fighter ? fighter->get<HealthScript>() : nullptr) health->ResetGroundBtns();
  ground_views_off();
  call(seams.camera_ground_to_normal);
  for (Object* fighter : {Player1GO, Player2GO}) {
    auto* look = fighter ? fighter->get<LookAtScript>() : nullptr;
    if (!look) continue;
    look->set_enabled(true);
    look->ResetSmooth();
  }
  both_colliders(false);
  both_bodies(true);
  call(seams.computer_stood_up, NotBetweenRoundBool);
  if (!NotBetweenRoundBool && ControllerScript) ControllerScript->ColliderON();
  if (touchscript) touchscript->set_enabled(true);
  stick_back(JoyStickGO);
  NotBetweenRoundBool = false;
  both_ground_speeds();
  // After a game over the buttons stay as they are for this one call; the flag is then dropped, so
  // the next exit shows them again.
  if (!GameOverBool) set_shown(AllButtonsGO, true);
  GameOverBool = false;
  set_shown(GroundBarGO, false);
  ActivatePhyisics();
}

// Plays the clinch first and only then the stand-up: the triggers fire now, and the delayed step
// sets SubmissionInt and hands over to EndGroundDelay.
void Tackle::GetOutOfGround_FromTop() {
  both_ints("GroundInt", 0);
  if (Player1AnimC) Player1AnimC->set_trigger("GroundClinchBottom");
  if (Player2AnimC) Player2AnimC->set_trigger("GroundClinchTop");
  start_routine(after(
      kTopGetsUpDelay,
      [this] {
        both_ints("SubmissionInt", kExitToStandUp);
        ground_views_off();
        EndGroundDelay(kTopGetsUpStand);
      },
      false));
}

// Ends the ground phase without going through EndGround, so it repeats the steps it shares with
// it: button reset, camera, speeds, ground bar. The animator state at the time of the call decides
// both the exit animation and RotationDelayF, the wait before the fighters face each other again.
void Tackle::DeactivateGround() {
  both_heights(kStandingHeight);
  both_upright();
  both_ints("GroundInt", 0);
  both_colliders(true);
  // This replaces the constraints instead of adding to them, which also lifts the rotation freeze
  // that a hold puts on both bodies.
  for (Object* fighter : {Player1GO, Player2GO})
    if (auto* body = fighter ? fighter->get<Rigidbody>() : nullptr) body->set_constraints(freeze_position_y);
  if (MiniGame) {
    MiniGame->ResetMiniBarAll();
    MiniGame->object().set_active(false);
  }
  for (Animator* a : {Player1AnimC, Player2AnimC})
    if (a) a->set_bool("RejectTacle", true);

  // Two exits depend on this: both alive means a normal stand-up, one dead means the finish
  // variants and no return to facing.
  const bool both_alive = alive(Player1GO) && alive(Player2GO);
  const std::string_view state = Player1AnimC ? Player1AnimC->current_state(kGrapplingLayer).name : "";
  if (!ground_state_for_clinch_exit(state)) {
    both_ints("SubmissionInt", both_alive ? kExitToStandUp : kExitToGround);
    if (!both_alive) RotationDelayF = kNeverFacing;
  } else {
    RotationDelayF = 0;
    // Run on the player's component: the fighter at the bottom takes the bottom transition.
    const bool own_bottom = Player1_LAY_On_Ground_Bool;
    // With Player1 on the ground and both alive, Player1 gets the Bottom trigger and Player2 the
    // Top one. If either is dead, the same split goes through SubmissionInt, with
    // kExitBottomFinished and kExitTopFinished.
    if (both_alive) {
      if (Player1AnimC)
        Player1AnimC->set_trigger(own_bottom ? "InstantTransitionClinchBottom"
                                             : "InstantTransitionClinchTop");
      if (Player2AnimC)
        Player2AnimC->set_trigger(own_bottom ? "InstantTransitionClinchTop"
                                             : "InstantTransitionClinchBottom");
    } else {
      if (Player1AnimC)
        Player1AnimC->set_integer("SubmissionInt", own_bottom ? kExitBottomFinished : kExitTopFinished);
      if (Player2AnimC)
        Player2AnimC->set_integer("SubmissionInt", own_bottom ? kExitTopFinished : kExitBottomFinished);
      RotationDelayF = kNeverFacing;
    }
  }
  // These hold states are not in the clinch table, so they arrive through the SubmissionInt
  // branch, and the delay set here replaces the one from above. Leaving a guillotine with both
  // alive waits 0.75; an armbar or kneebar waits 0.
  if (state == "Guitine Attacker Idle" || state == "GuitineDefenderIdle")
    RotationDelayF = both_alive ? kGuillotineFacingDelay : kNeverFacing;
  if (state == "ArmBarLooped" || state == "ArmBarLoppedPassiv" || state == "KneeBarAttackerIdle" ||
      state == "KneeBarDefenderIdle")
    RotationDelayF = both_alive ? 0 : kNeverFacing;

  start_routine(after(
      RotationDelayF,
      [this] {
        for (Object* fighter : {Player1GO, Player2GO}) {
          auto* look = fighter ? fighter->get<LookAtScript>() : nullptr;
          if (!look) continue;
          look->set_enabled(true);
          look->ResetSmooth();
        }
      },
      false));

  both_speeds_normal();
  for (Object* fighter : {Player1GO, Player2GO})
    if (auto* health = fighter ? fighter->get<HealthScript>() : nullptr) health->ResetGroundBtns();
  ground_views_off();
  call(seams.camera_ground_to_normal);
  call(seams.camera_stop_shaking);
  if (Player2AnimC) {
    Player2AnimC->set_integer("Attack", 0);
    Player2AnimC->play("NoAttack");
  }
  call(seams.computer_reset);
  both_ground_speeds();
  if (!GameOverBool) set_shown(AllButtonsGO, true);
  GameOverBool = false;
  set_shown(GroundBarGO, false);
  both_layer_weight(kGroundLayer, 0);
}

}  // namespace zub
