// The fixed-step half of the life model: the computer's counter-attack after a series of blows, the
// return of recoverable damage, the tutorial's free healing and the stamina refill.
#include <algorithm>

#include "fight/health_script.h"
#include "platform/random.h"
#include "platform/scene/engine.h"
#include "platform/ui/rect_transform.h"

namespace zub {
namespace {

constexpr int kCounterAttackHigh = 19;
constexpr int kCounterAttackLow = 20;

}  // namespace

// The pause is checked before recovery, so the step that ends it already heals. Stamina refills
// last, so the recovery test sees the stamina left by the previous step and by attacks since.
void HealthScript::FixedUpdate() {
  float dt = time().delta_time;
  if (AIBool && MultiHitCounter > 0) counter_attack_step(dt);
  RegenTimer += dt;
  if (RegenTimer > kRegenPause) {
    LifeRegenBool = false;
    RegenTimer = 0;
  }
  // A finished fighter gets nothing back.
  if (energy > kRecoveryNeedsEnergy && !LifeRegenBool && !knocked_out_) RecoveryDamageF(RecovyryRegenHealth);
  if (TutorialBool) {
    TutorialRegenTimer += dt;
    if (TutorialRegenTimer > kTutorialHealEvery) {
      // The heal borrows the field that carries blow damage, so a blow has to write LifeFloat anew
      // before GetLife2 reads it.
      LifeFloat = kTutorialHeal;
      UpdateLife();
      TutorialRegenTimer = 0;
    }
  }
  RegenEnergySmooth(energyRegen2);
}

// The timer runs only while blows are counted. A counter-attack clears both; an expired window
// restarts the timer but keeps the count.
void HealthScript::counter_attack_step(float dt) {
  HitTimerF += dt;
  if (HitTimerF < kCounterWindow && MultiHitCounter >= kCounterAfterBlows) {
    MultiHitCounter = 0;
    HitTimerF = 0;
    call(seams.computer_counter, random().range(0, 100) >= 50 ? kCounterAttackHigh : kCounterAttackLow);
  }
  if (HitTimerF > kCounterWindow) HitTimerF = 0;
}

// The inner max keeps the upper bound from going below zero, which std::clamp does not allow. The
// bar is redrawn by the next fixed step.
void HealthScript::GetEnergy(float EnergyLoose) {
  energy = std::clamp(energy + energy_change(EnergyLoose, AIBool), 0.0f, std::max(StartEnergy, 0.0f));
}

// Takes the signed amount as it is, without energy_change, and refreshes the text value before
// drawing so that the hit shows at once.
void HealthScript::StromatchHit(float EnergyLoose) {
  energy = std::clamp(energy + EnergyLoose, 0.0f, std::max(StartEnergy, 0.0f));
  currentEnergyBoost = energy;
  draw_energy();
}

void HealthScript::RegenEnergySmooth(float RegenEnergy) {
  energy = regen_energy(energy, StartEnergy, StaminaRegenerationCruve, RegenEnergy);
  draw_energy();
  currentEnergyBoost = energy;
}

void HealthScript::RecoveryDamageF(float RecoveryHealth) {
  if (TutorialBool) return;
  Recovery next = recover(life, RecorveryDamage, RecoveryHealth);
  // Read before the pool is overwritten, so the step that empties it is still drawn.
  bool returned = RecorveryDamage > 0;
  life = next.life;
  RecorveryDamage = next.pool;
  if (!returned) return;
  if (++noteveryFrame >= kLifeTextEverySteps) {
    noteveryFrame = 0;
    draw_life();
  } else {
    display.life_bar_width = LifePointMultiplicator * life;
    if (My_LifeBar_Rect) My_LifeBar_Rect->size.x = display.life_bar_width;
  }
}

void HealthScript::WaitWithRegenCounter() {
  RegenTimer += time().delta_time;
  if (RegenTimer > kRegenPause) {
    LifeRegenBool = false;
    RegenTimer = 0;
  }
}

// Zeroing the timer makes each new blow start the full pause again, even when one is already
// running.
void HealthScript::PauseRegen() {
  RegenTimer = 0;
  LifeRegenBool = true;
}

}  // namespace zub
