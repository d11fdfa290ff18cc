/*
 * Pure functions that turn attributes and levels into damage factors and fill the default table;
 * nothing is kept between calls.
 */
#include "fight/move_damage.h"

#include "fight/move_catalogue.h"
#include "fighter/fighter_stats.h"

namespace zub {
namespace {

constexpr float kBaseHit = 0.1f;
constexpr float kSpeedShare = 0.5f;
constexpr float kScale = 3 * 0.75f;

}  // namespace

float damage_multiplier(float power, float speed) {
  float p = power / kAttributeScale;
  // Power 2000 and Speed 2000 give (1 + 0.1 + 0.5) x 2.25 = 3.6. Speed counts only in proportion
  // to Power, so at Power 0 the result is 0.225 whatever the Speed.
  return (p + kBaseHit + speed * (p * kSpeedShare) / kAttributeScale) * kScale;
}

float level_factor(int level) { return static_cast<float>(level) / kLevelStep + 1; }

float attribute_factor(const FighterStats& f) {
  return (f.Health + f.Power + f.Speed + f.Stamina + f.Defense) / kAttributeSumStep + 1;
}

// Entries are negative for positive factors. Index 0 takes the punch default.
std::vector<float> default_damage_table(float multiplier, float punch_factor, float kick_factor,
                                        float special_punch_factor) {
  std::vector<float> table(kDamageTableSize);
  for (int i = 0; i < kDamageTableSize; ++i) {
    if (i <= kLastBasicPunch)
      table[i] = multiplier * punch_factor * kBasicPunchDefault;
    else if (i <= kLastKickDefault)
      table[i] = kick_factor * kSpecialDefault;
    else
      table[i] = special_punch_factor * kSpecialDefault;
  }
  return table;
}

}  // namespace zub
