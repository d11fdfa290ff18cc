// A standing blow: the hit chain has left its signed damage in LifeFloat and its attack id in KOInt.
#include <algorithm>

#include "fight/health_script.h"
#include "platform/animation/animator.h"
#include "platform/audio/source.h"

namespace zub {
namespace {

constexpr int kKicksForCheer = 2;
constexpr int kBlocksThatBreak = 2;

}  // namespace

// Both early exits come after the surcharge, the kick streak and the punch sound, so a blocked
// blow still raises MultiHitCounter and can complete the streak. It costs no life, pauses no
// recovery and adds nothing to the attacker's tally.
void HealthScript::GetLife2() {
  ++MultiHitCounter;
  if (KOInt >= kFirstKickId) {
    AddSomeSmalExtraStartDMG = kKickSurcharge;
    call(seams.camera_shake);
    if (++HardKickCounter >= kKicksForCheer) {
      if (cheeringAudio) cheeringAudio->play();
      HardKickCounter = 0;
    }
  } else {
    AddSomeSmalExtraStartDMG = kPunchSurcharge;
    HardKickCounter = 0;
  }
  PlayPunchSound();
  if (DontCalcITonEndBool) {
    // A blow still under way when the fight was decided costs nothing; the loser falls again.
    if (knocked_out_) {
      KO_SoundF();
      CheckAttackKoInt(KOInteger);
    }
    return;
  }
  if (blocking()) {
    standing_block();
    return;
  }
  if (AIBool && !TutorialBool) SuperPunchAward();
  PauseRegen();
  LifeFloat = limit_damage(LifeFloat);
  BlowResult blow = standing_blow(LifeFloat, DefenceValue, KOInt);
  // LifeFloor bounds the loss: with life 30, a change of -50 and a floor of 10, life stops at 10,
  // and the life test for a knockout below fails.
  life = std::max(life + blow.life_change, LifeFloor);
  if (!TutorialBool)
    RecorveryDamage =
        cap_recoverable(RecorveryDamage + blow.recoverable_change, StartLife, kStandingRecoverableCap);
  draw_recovery();
  open_cuts(true);
  count_standing_blow();
  if (attacker_tally) {
    ++attacker_tally->RoundHits;
    ++(KOInt >= kFirstKickId ? attacker_tally->TotalKicks : attacker_tally->TotalPunches);
  }
  // The comparison is strict: at the default threshold of 11, a counter of 11 does not stun yet
  // and 12 does.
  if (CriticalCounter > MaxStepsCounter && !CriticalDamageBool) start_routine(BodyHurtedAlot());
  if (life <= 0 || (CriticalDamageBool && CriticalInt >= kStunKnockoutBlows)) standing_knockout();
  life = std::min(life, StartLife);
  draw_life();
}

// Reached only when blocking() is true, which needs an animator, so PlayerAnimator is used here
// without a test.
void HealthScript::standing_block() {
  if (own_tally) ++own_tally->TotalBlocks;
  PlayBlockSound();
  if (++BlockCounter >= kBlocksThatBreak) {
    BlockCounter = 0;
    PlayerAnimator->set_bool("BlockBreaker", true);
    PlayerAnimator->set_bool("BlockUp", false);
    if (AIBool) call(seams.computer_guard_broken, true);
  }
  if (CountBlocking_Tutorial) call(seams.tutorial_blocks);
}

void HealthScript::open_cuts(bool shake) {
  auto passed = cuts_passed(life, StartLife);
  for (int k = 0; k < kCutStages; ++k) {
    // One heavy blow can pass several stages. If stage 0 is already open and stages 0 and 1 are
    // passed, only stage 1 cheers and cut_stage becomes 2.
    if (!passed[k] || OnceCutBool[k]) continue;
    OnceCutBool[k] = true;
    display.cut_stage = std::max(display.cut_stage, k + 1);
    if (cheeringAudio) cheeringAudio->play();
    if (shake) call(seams.camera_shake);
  }
}

}  // namespace zub
