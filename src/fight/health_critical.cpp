// The critical state: clean blows fill the counter, time drains it, and its overflow stuns the
// fighter for a few seconds, in which a handful more blows knock him out.
#include <algorithm>

#include "fight/health_script.h"
#include "platform/animation/animator.h"
#include "platform/audio/source.h"
#include "platform/scene/object.h"
#include "platform/ui/rect_transform.h"

namespace zub {
namespace {

constexpr int kGrapplingLayer = 5;
constexpr int kInputLockLayer = 3;

}  // namespace

void HealthScript::count_standing_blow() {
  if (TutorialBool_Critical) return;
  // Without an opponent's animator, or with its grappling layer in "New State", the blow counts as
  // one; otherwise it adds the clinch amount.
  bool stand_up = !OtherPlayerAnimC || OtherPlayerAnimC->current_state(kGrapplingLayer).is_name("New State");
  if (stand_up) {
    ++(CriticalDamageBool ? CriticalInt : CriticalCounter);
  } else {
    // A blow out of the clinch hurts more, and shows on the body.
    Animator* drops = OnceCutBool[0] ? BloodDropsAnimC : WaterDropsAnimC;
    if (drops) {
      drops->object().set_active(true);
      drops->play("Drops");
    }
    if (CriticalDamageBool)
      CriticalInt += kClinchCriticalBlow;
    else
      CriticalCounter += AIBool ? kClinchCriticalBlowOnComputer : kClinchCriticalBlow;
  }
  // Redraws the tint from the new count; during a stun it returns at once and leaves the flashing
  // body alone.
  ShowNewCriticalRegen();
}

void HealthScript::ShowNewCriticalRegen() {
  if (CriticalDamageBool) return;
  CriticalCounter = std::max(CriticalCounter, 0);
  ColorValue = critical_tint(CriticalCounter, MaxStepsCounter);
  display.body_tint = ColorValue;
  draw_body();
}

void HealthScript::CriticalRegen() {
  if (CriticalDamageBool) return;
  CriticalCounter = std::max(CriticalCounter - 1, 0);
  ColorValue = critical_tint(CriticalCounter, MaxStepsCounter);
  display.body_tint = ColorValue;
  draw_body();
}

Routine HealthScript::CrititcalRegen() {
  if (TutorialBool) co_return;
  for (;;) {
    // Each pass waits at least once, so the loop can't spin; a break between rounds that begins
    // during this wait adds the second one before the counter drops.
    if (!BetweenTheRoundsRegen)
      co_await seconds(AIBool ? kCriticalDecayEvery - critcialMultiplayerregen : kCriticalDecayEvery);
    if (BetweenTheRoundsRegen) co_await seconds(kCriticalDecayEvery);
    CriticalRegen();
  }
}

Routine HealthScript::BodyHurtedAlot() {
  if (CriticalSoundGO) CriticalSoundGO->play();
  display.body_flashing = true;
  draw_body();
  // From here blows go to CriticalInt, and the decay and the tint stand still until the flag
  // falls.
  CriticalDamageBool = true;
  // The upper bound is kept from going below zero because clamp needs its bounds in order.
  if (HealthScript* other = opponent()) {
    // The opponent gets his second wind.
    other->energy = std::clamp(other->energy + (AIBool ? kStunRefillPlayer : kStunRefillComputer), 0.0f,
                               std::max(other->StartEnergy, 0.0f));
    other->display.energy_bar_width = other->EnergyBarStartSize;
    if (other->EnergyBar_Transform) other->EnergyBar_Transform->size.x = other->EnergyBarStartSize;
  }
  call(seams.camera_stun, true, !AIBool);
  if (AIBool) call(seams.computer_stunned);
  // Runs beside this routine for the same time, so the attack lock and the stun end together; in
  // the tutorial it still lifts the lock, though the stun flag stays set.
  start_routine(TiredFunc(kStunSeconds, true));
  co_await seconds(kStunSeconds);
  if (TutorialBool) co_return;  // the tutorial ends the stun itself
  CriticalDamageBool = false;
  CriticalInt = 0;
  // Takes off a fixed amount rather than clearing the count; a result below zero is raised to 0 by
  // the next tint or decay step.
  CriticalCounter -= kStunRelief;
  display.body_flashing = false;
  draw_body();
  call(seams.camera_stun, false, !AIBool);
}

Routine HealthScript::TiredFunc(float TiredTime, bool CriticalBool) {
  call(seams.lock_attacks, true, CriticalBool);
  if (PlayerAnimator) PlayerAnimator->set_bool("Injured", true);
  co_await seconds(TiredTime);
  if (PlayerAnimator) {
    PlayerAnimator->set_layer_weight(kInputLockLayer, 0);
    PlayerAnimator->set_bool("Injured", false);
  }
  call(seams.lock_attacks, false, CriticalBool);
}

}  // namespace zub
