// The finish: a standing knockout, or a stoppage, submission or clinch knockout in the grappling game.
// Either decides the fight for both fighters.
#include "fight/health_script.h"
#include "fight/knockout_codes.h"
#include "fight/look_at_script.h"
#include "platform/animation/animator.h"

namespace zub {
namespace {

constexpr int kSubmissionTick = 500;
constexpr int kClinchHoldBlow = 700;
constexpr int kGrapplingLayer = 5;
constexpr float kCelebrationDelay = 0.35f;

void disable_look_at(LookAtScript* look) {
  if (look) look->set_enabled(false);
}

}  // namespace

// Ends the fight on the feet. Attack is cleared on both animators before the knockout pose is
// chosen from KOInteger, while the decision carries KOInt, the blow's own id. In the tutorial the
// input scripts stay on.
void HealthScript::standing_knockout() {
  life = 0;
  call(seams.stop_computer, false);
  if (PlayerAnimator) PlayerAnimator->set_integer("Attack", 0);
  if (OtherPlayerAnimC) OtherPlayerAnimC->set_integer("Attack", 0);
  start_routine(delayCelebration());
  CriticalInt = CriticalCounter = 0;
  if (TutorialBool) call(seams.tutorial_critical_end);
  CheckAttackKoInt(KOInteger);
  finish_common({FightEnd::knockout, false, AIBool, KOInt, !TutorialBool}, !TutorialBool);
}

void HealthScript::ground_knockout(int PassivInt) {
  if (PlayerAnimator) PlayerAnimator->set_integer("GroundInt", 0);
  if (OtherPlayerAnimC) OtherPlayerAnimC->set_integer("GroundInt", 0);
  // Both codes put the submission key on the two animators and skip the pose lookup, but only 500
  // also stores it in KOInteger, which the decision below carries.
  if (PassivInt == kSubmissionTick || PassivInt == kClinchHoldBlow) {
    if (PlayerAnimator) PlayerAnimator->set_integer("SubmissionInt", kSubmissionWinKey);
    if (OtherPlayerAnimC) OtherPlayerAnimC->set_integer("SubmissionInt", kSubmissionWinKey);
    if (PassivInt == kSubmissionTick) KOInteger = kSubmissionWinKey;
  } else {
    CheckAttackKoInt(KOInteger);
  }
  call(seams.end_ground_phase);
  // The clinch state overrides this choice: PassivInt 2 gives a technical knockout on the ground,
  // but a knockout while layer 5 is in ClinchIdleDefnder.
  FightEnd end = PassivInt == 1 || PassivInt == 2 ? FightEnd::technical_knockout : FightEnd::submission;
  // A finish in the clinch hold is a knockout, whatever blow it was.
  if (PlayerAnimator && PlayerAnimator->current_state(kGrapplingLayer).is_name("ClinchIdleDefnder"))
    end = FightEnd::knockout;
  life = 0;
  CriticalInt = CriticalCounter = 0;
  call(seams.stop_computer, true);
  finish_common({end, true, AIBool, KOInteger, true}, true);
}

void HealthScript::finish_common(FightDecision decision, bool disable_inputs) {
  // Set on the loser alone, whereas decide() marks both fighters. GetLife2 relies on the
  // difference: a late blow replays the pose only on the one who was finished.
  knocked_out_ = true;
  call(seams.disable_player_controls);
  if (disable_inputs) call(seams.disable_input_scripts);
  disable_look_at(look_at());
  if (HealthScript* other = opponent()) disable_look_at(other->look_at());
  call(seams.decide_fight, decision);
  call(seams.hide_round_clock);
  decide();
}

Routine HealthScript::delayCelebration() {
  // The wait lets the knockout begin first; the trigger then goes to the opponent's animator,
  // since this fighter is the loser.
  co_await seconds(kCelebrationDelay);
  if (OtherPlayerAnimC) OtherPlayerAnimC->set_trigger("CelebrationPunch");
}

}  // namespace zub
