// A blow of the ground, clinch, takedown or submission game: the grappling code has left its signed
// damage in LifeFloat; PassivInt tells the kind.
#include <algorithm>

#include "fight/health_script.h"
#include "platform/animation/animator.h"

namespace zub {
namespace {

constexpr int kClinchHoldBlow = 700;
constexpr int kBlocksThatBreak = 2;

// The reaction a ground blow plays and the key of its knockout.
struct GroundReaction {
  int passiv;
  int key;
  bool drift;
};
constexpr GroundReaction kReactions[] = {
    {130, 200, true}, {131, 201, true}, {132, 202, false}, {132, 203, false}};

bool last_stand_blow(int passiv) { return passiv == 3 || passiv == 4; }

}  // namespace

void HealthScript::GetLifeGround(int PassivInt) {
  if (!AIBool) call(seams.computer_ground_blow_taken);
  if (PassivInt >= 1 && PassivInt <= 4) {
    const GroundReaction& r = kReactions[PassivInt - 1];
    if (PlayerAnimator) PlayerAnimator->set_integer("Passiv", r.passiv);
    KOInteger = r.key;
    if (r.drift) call(seams.camera_ground_drift);
  }
  if (DontCalcITonEndBool) return;
  if (AIBool && !blocking() && !ask(seams.submission_on_bar)) GroundAward();
  PauseRegen();
  LifeFloat = limit_damage(LifeFloat);
  BlowResult blow = ground_blow(LifeFloat, DefenceValue);
  life = std::max(life + blow.life_change, LifeFloor);
  if (DoNot_KO_HIM_Now && life <= 0) {
    DoNot_KO_HIM_Now = false;
    life = kSparedTakedownLife;
  }
  if (!TutorialBool) RecorveryDamage += blow.recoverable_change;
  // Finishing from the top with a hammer or an elbow is for the bottom fighter's last moments only:
  // the top fighter stands up instead.
  float last_stand = kLastStandShare * StartLife;
  bool player_at_bottom = ask(seams.player_lies_at_bottom);
  if (last_stand_blow(PassivInt) && life < last_stand && (player_at_bottom || !AIBool)) {
    life = last_stand;
    call(seams.end_ground_from_top);
  }
  if (!TutorialBool) RecorveryDamage = cap_recoverable(RecorveryDamage, StartLife, kGroundRecoverableCap);
  draw_recovery();
  open_cuts(false);
  if (PassivInt == kClinchHoldBlow) PlayPunchSoundGround();
  bool bar_showing = ask(seams.struggle_bar_showing);
  if (blocking()) {
    if (!bar_showing) PlayBlockSound();
    if (++BlockCounter >= kBlocksThatBreak) {
      BlockCounter = 0;
      PlayerAnimator->set_bool("BlockUp", false);
      if (AIBool) call(seams.computer_guard_broken, false);
    }
    return;
  }
  if (!bar_showing) PlayPunchSoundGround();
  if (life <= 0) ground_knockout(PassivInt);
  life = std::min(life, StartLife);
  draw_life();
}

}  // namespace zub
