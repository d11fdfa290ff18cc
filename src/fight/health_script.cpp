// The life model's start, restart, healing, knockout poses, display and sounds.
#include "fight/health_script.h"

#include <fmt/format.h>

#include <algorithm>

#include "fight/knockout_codes.h"
#include "fight/look_at_script.h"
#include "platform/animation/animator.h"
#include "platform/audio/source.h"
#include "platform/scene/object.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace zub {

HealthScript::HealthScript() {
  ZUB_EVENT(ResetKO);
  ZUB_EVENT(PlayPunchSound);
  ZUB_EVENT(PlayBlockSound);
  ZUB_EVENT(PlayPunchSoundGround);
  ZUB_EVENT(KO_SoundF);
  ZUB_EVENT(PlayParticleSound);
}

// Bar widths are measured first, because the draw calls further down overwrite those same sizes.
// The pixels per point come next, from full life and full stamina, and only then is anything
// drawn.
void HealthScript::Start() {
  if (!ThisAudioSource) ThisAudioSource = object().get<AudioSource>();
  if (My_LifeBar_Rect) LifeBarStartSize = My_LifeBar_Rect->size.x;
  if (EnergyBar_Transform) EnergyBarStartSize = EnergyBar_Transform->size.x;
  if (KickBarOtherPlayer) KickBarStartSize = KickBarOtherPlayer->size.x;
  if (GroundBarImage) GroundBarStartSize = GroundBarImage->size.x;
  DefenceValue = std::max(DefenceValue, kMinDefenceValue);
  if (AIBool) {
    // Pixels per counted blow: a bar of 200 with an interval of 3 grows about 66.7 a blow. An
    // interval of zero gives 0 instead of a division by zero.
    SuperBarMultiplicator = SuperPunchIntervall > 0 ? KickBarStartSize / SuperPunchIntervall : 0;
    GroundBarMultiplicator = GroundPunchIntervall2 > 0 ? GroundBarStartSize / GroundPunchIntervall2 : 0;
    stand_up_bar_width = ground_bar_width = 0;
    draw_award_bars();
  }
  energy = MaxEnergyPool = StartEnergy;
  // Scaling StartLife itself makes the reduced life the new maximum: 1000 at 80 percent enters
  // with 800, and a 300 wide bar is still full, at 0.375 a point.
  StartLife = StartLife * lifePercentage / 100;
  life = StartLife;
  LifePointMultiplicator = life > 0 ? LifeBarStartSize / life : 0;
  EnergyPointMultiplicator = energy > 0 ? EnergyBarStartSize / energy : 0;
  RecovyryRegenHealth = StartLife * kRecoveryPerStep;
  energy = currentEnergyBoost = kEnergyAtStart;
  draw_energy();
  draw_life();
  draw_recovery();
  energyRegen2 = start_energy_regen(StartEnergy);
  start_routine(CrititcalRegen());
}

// Resets life, stamina and their bars. The critical and award counters, the open cuts and the
// flags of a decided fight keep their values, and the CrititcalRegen routine is not started again.
void HealthScript::Restart() {
  if (EnergyBar_Transform) EnergyBarStartSize = EnergyBar_Transform->size.x;
  energy = MaxEnergyPool = StartEnergy;
  StartLife = StartLife * lifePercentage / 100;
  life = StartLife;
  LifePointMultiplicator = StartLife > 0 ? LifeBarStartSize / StartLife : 0;
  EnergyPointMultiplicator = StartEnergy > 0 ? EnergyBarStartSize / StartEnergy : 0;
  energy = currentEnergyBoost = kEnergyAtStart;
  draw_energy();
  draw_life();
  draw_recovery();
  energyRegen2 = restart_energy_regen(StartEnergy);
}

// Applies LifeFloat with its sign, so it can heal as well as hurt: 980 plus 50 at factor 1 stops
// at a StartLife of 1000. There is no lower bound and no knockout test here.
void HealthScript::UpdateLife() {
  life = std::min(life + LifeFloat * DefenceValue, StartLife);
  draw_life();
}

// The lookups run in order and the first match wins, each driving a different animator parameter.
// An id that matches none of them changes nothing.
void HealthScript::CheckAttackKoInt(int AttackInt) {
  if (!PlayerAnimator) return;
  if (auto pose = knockout_pose(AttackInt)) {
    PlayerAnimator->set_integer("KO", *pose);
  } else if (auto reaction = ground_reaction(AttackInt)) {
    PlayerAnimator->set_integer("Passiv", *reaction);
  } else if (AttackInt == kSubmissionKey) {
    PlayerAnimator->set_integer("SubmissionInt", kSubmissionKey);
    if (OtherPlayerAnimC) OtherPlayerAnimC->set_integer("SubmissionInt", kSubmissionWinKey);
  }
}

void HealthScript::ResetKO() {
  if (PlayerAnimator) PlayerAnimator->set_integer("KO", 0);
}

// Leaves knocked_out_ alone, so the winner is marked as decided but not as beaten.
void HealthScript::decide() {
  DontCalcITonEndBool = true;
  if (HealthScript* other = opponent()) other->DontCalcITonEndBool = true;
}

// Null when no opponent animator is set, so callers test the result before using it.
HealthScript* HealthScript::opponent() const {
  return OtherPlayerAnimC ? OtherPlayerAnimC->object().get<HealthScript>() : nullptr;
}

LookAtScript* HealthScript::look_at() const { return object().get<LookAtScript>(); }

bool HealthScript::blocking() const { return PlayerAnimator && PlayerAnimator->get_bool("BlockUp"); }

// The display fields are filled even when no widgets are attached. The text is rounded, so a
// fighter with 0.4 life left shows 0 without being finished.
void HealthScript::draw_life() {
  display.life_bar_width = LifePointMultiplicator * life;
  display.LifeText = fmt::format("{:.0f}", life);
  if (My_LifeBar_Rect) My_LifeBar_Rect->size.x = display.life_bar_width;
  if (LifeText) LifeText->text = display.LifeText;
}

// Drawn from zero, not from the end of the life bar: at 0.3 a point, 600 life with 100 recoverable
// gives 210 behind a life bar of 180.
void HealthScript::draw_recovery() {
  display.recovery_bar_width = LifePointMultiplicator * (life + RecorveryDamage);
  if (HealthBGBorder) HealthBGBorder->size.x = display.recovery_bar_width;
}

void HealthScript::draw_energy() {
  display.energy_bar_width = energy * EnergyPointMultiplicator;
  display.EnergyText = fmt::format("{:.0f}", currentEnergyBoost);
  if (EnergyBar_Transform) EnergyBar_Transform->size.x = display.energy_bar_width;
  if (EnergyText) EnergyText->text = display.EnergyText;
}

void HealthScript::draw_body() {
  if (!BodyImage) return;
  // Red stays at full while green and blue fall together, so a tint of 0.5 gives (1, 0.5, 0.5, 1).
  BodyImage->color = {1, 1 - display.body_tint, 1 - display.body_tint, 1};
  if (auto* flashing = BodyImage->object().get<Animator>()) flashing->set_enabled(display.body_flashing);
}

void HealthScript::draw_award_bars() {
  if (KickBarOtherPlayer) KickBarOtherPlayer->size.x = stand_up_bar_width;
  if (GroundBarImage) GroundBarImage->size.x = ground_bar_width;
}

// One-shot playback lets sounds overlap, so a quick second blow does not cut off the first. A
// missing source or clip is silent.
void HealthScript::play(AudioSource* source, const std::shared_ptr<AudioClip>& clip) {
  if (source && clip) source->play_one_shot(clip);
}

void HealthScript::PlayPunchSound() { play(ThisAudioSource, PunchSound); }
void HealthScript::PlayBlockSound() { play(ThisAudioSource, BlockSound); }
void HealthScript::PlayPunchSoundGround() { play(ThisAudioSource, GroundPunchSound); }
void HealthScript::KO_SoundF() { play(ThisAudioSource, KO_SOund); }
void HealthScript::PlayParticleSound() { play(ParticleSoundGO, ParticleSound); }

}  // namespace zub
