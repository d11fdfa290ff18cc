#pragma once
// The arithmetic of stamina, of the recoverable damage that comes back, and of the critical counter.
// Amounts are per fixed step where they say so; the fixed step is 1/60 s of game time.
#include <glm/vec2.hpp>

#include <vector>

namespace zub {

inline constexpr float kPlayerEnergyFactor = 1.9f;  // the player's attacks cost more stamina
inline constexpr float kComputerEnergyFactor = 1.5f;
inline constexpr float kEnergyAtStart = 100;        // a fighter enters with this much stamina
inline constexpr float kRecoveryNeedsEnergy = 20;   // recoverable damage returns only above this
inline constexpr float kRegenPause = 2;             // seconds after a blow before it returns
inline constexpr float kRecoveryPerStep = 0.0008f;  // of the starting life, per step
inline constexpr int kLifeTextEverySteps = 5;
inline constexpr float kTutorialHealEvery = 0.5f;  // seconds
inline constexpr float kTutorialHeal = 300;
inline constexpr float kCounterWindow = 3;  // seconds in which the computer counts blows
inline constexpr int kCounterAfterBlows = 3;
inline constexpr float kCriticalDecayEvery = 1.65f;  // seconds per point the counter loses
inline constexpr float kStunSeconds = 5;
inline constexpr int kStunRelief = 6;          // the counter is this much lower after a stun
inline constexpr int kStunKnockoutBlows = 7;   // blows taken in a stun that finish the fighter
inline constexpr int kClinchCriticalBlow = 3;  // a blow out of a grappling state counts this much
inline constexpr int kClinchCriticalBlowOnComputer = 4;
inline constexpr float kStunRefillPlayer = 380;  // stamina the stunned fighter's opponent gets
inline constexpr float kStunRefillComputer = 300;

// Stamina regained per step at the curve's value 1: from the scene start, and after a restart.
float start_energy_regen(float start_energy);
float restart_energy_regen(float start_energy);

// What an attack or a refill changes in stamina, by side.
float energy_change(float amount, bool computer);

// A curve of (x, y) keys, sorted by x, read by linear interpolation and held flat past its ends.
struct Curve {
  std::vector<glm::vec2> keys;
  float evaluate(float x) const;
};
// The stamina curve of a fighter in the ring: slow when spent, fastest in the middle.
Curve default_stamina_curve();

// One stamina step: energy grows by curve(energy / start) x regen, within [0, start].
float regen_energy(float energy, float start_energy, const Curve& curve, float regen);

struct Recovery {
  float life = 0;
  float pool = 0;
};
// One step of the recoverable pool: up to amount comes back, never more than the pool holds.
Recovery recover(float life, float pool, float amount);

// The tint of the body icon: 0 white, 1 red at the threshold.
float critical_tint(int counter, int threshold);

}  // namespace zub
