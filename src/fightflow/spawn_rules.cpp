/*
 * Turns attributes, boosts and heights into the numbers a fight runs on. The functions keep no
 * state and depend only on their arguments, so SpawnScript may call them in the order its own
 * values need. Damage starts from damage_base, which the player's and the opponent's factors scale
 * differently; strength then feeds the ground damage, the stun threshold and the computer's
 * aggression.
 */
#include "fightflow/spawn_rules.h"

#include <algorithm>
#include <cmath>

#include "fight/move_catalogue.h"
#include "fighter/fighter_stats.h"

namespace zub {
namespace {

constexpr float kAttributeScale = 2000;  // the training cap, the unit of every attribute formula
constexpr float kStaminaRange = 50;      // stamina points that the whole Stamina range adds
constexpr float kPlayerDamageShare = 0.75f;
constexpr float kOpponentDamageShare = 0.85f;
constexpr float kDamageSign = 3;
constexpr float kStepsPerStrength = 12.0f / 10000;
constexpr float kStepsRatioCap = 3;
constexpr int kBaseSteps = 11;
constexpr float kSpeedRange = 0.2f;
constexpr float kSpeedBase = 0.9f;
constexpr float kPlayerTopSpeed = 1.0f;
constexpr float kOpponentLeastSpeed = 1.1f;
constexpr float kDodgeRange = 50;
constexpr float kDodgeBase = 10;
constexpr float kHeightPull = 1.75f;  // the computer's fighter closes 1/1.75 of the height gap

// Both percentages are taken from x itself and do not compound: 1000 with 10 and 20 gives 1300,
// not 1320.
float raise(float x, int b, int q) { return x + x * b / 100 + x * q / 100; }

}  // namespace

Attributes boosted(const Attributes& a, int b, int q) {
  return {.Health = raise(a.Health, b, q),
          .Stamina = raise(a.Stamina, b, q),
          .Power = raise(a.Power, b, q),
          .Defence = raise(a.Defence, b, q),
          .Speed = raise(a.Speed, b, q)};
}

float start_life(const Attributes& a) { return a.Health * kLifePerHealth; }
float start_energy(const Attributes& a) { return a.Stamina * kStaminaRange / kAttributeScale + kBaseStamina; }

// Speed adds up to half of the Power part: 2000 and 2000 give 1 + 0.1 + 0.5 = 1.6, and Power 0
// leaves 0.1 whatever the Speed.
float damage_base(float power, float speed) {
  const float p = power / kAttributeScale;
  return p + 0.1f + speed * (p * 0.5f) / kAttributeScale;
}

float player_damage_multiplier(const Attributes& b) {
  return damage_base(b.Power, b.Speed) * kPlayerDamageShare * -kDamageSign;
}

float opponent_damage_factor(const Attributes& a, float om) {
  return om * (damage_base(a.Power, a.Speed) * kOpponentDamageShare) * kDamageSign;
}

std::vector<float> opponent_damage_table(float e, float g) {
  std::vector<float> table(kDamageTableSize);
  // Ids 0 to 12 ignore g; higher ids are multiplied by it. The entries are negative for a positive
  // e.
  for (int id = 0; id < kDamageTableSize; ++id)
    table[id] = id <= 12 ? -kBasicPunchDamage * e : -kSpecialDamage * e * g;
  return table;
}

float strength_factor(float opponent_strength) { return opponent_strength / 7000 + 1; }

// A sum of 5000 with a boost of 20 gives 4000; with 95 the floor of 500 applies instead of 250.
float player_strength(const Attributes& u, int q) {
  const float sum = u.sum();
  return std::max(sum - sum * q / 100, sum * kMinStrengthShare);
}

float opponent_strength(const Attributes& a, float om) { return std::min(a.sum() * om, kStrengthCeiling); }

// For 7000 against 5000 the ratio is 1.4, so 8.4 * 1.4 = 11.76 is cut to 11 and the result is 22.
// An opponent without strength counts as the full ratio of 3, which also avoids dividing by zero.
int max_steps_counter(float own, float other) {
  const float ratio = other > 0 ? std::min(own / other, kStepsRatioCap) : kStepsRatioCap;
  return static_cast<int>(std::trunc(own * kStepsPerStrength * ratio)) + kBaseSteps;
}

// The cap is reached at a strength of 4050, so the result never exceeds 2.7.
float more_agressiv(float t2) { return std::min(t2 / 3000, 1.35f) * 2; }

float player_speed_factor(float speed) {
  // The cap is already reached at Speed 1000: 0.1 + 0.9.
  return std::min(speed * kSpeedRange / kAttributeScale + kSpeedBase, kPlayerTopSpeed);
}
float opponent_speed_factor(float speed) {
  // The formula reaches 1.1 only at Speed 2000, so below that the floor decides.
  return std::max(speed * kSpeedRange / kAttributeScale + kSpeedBase, kOpponentLeastSpeed);
}
float dodge_chance(float speed) { return speed * kDodgeRange / kAttributeScale + kDodgeBase; }

float player_scale(int h1) { return static_cast<float>(h1) / kReferenceHeight; }
float opponent_scale(int h1, int h2) {
  // With heights 190 and 176 the gap of 14 closes by 8, so the opponent is drawn at 184 cm. The
  // difference is signed, so a taller opponent shrinks in the same way.
  return (static_cast<float>(h2) + static_cast<float>(h1 - h2) / kHeightPull) / kReferenceHeight;
}

bool is_special_fighter(std::string_view name, std::string_view surname, bool surname_alone) {
  return surname == "Varr" && (surname_alone || name == "Zelvo");
}

}  // namespace zub
