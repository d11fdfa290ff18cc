/*
 * Turns one blow into two changes, one for life and one for the recoverable pool, using functions
 * that keep no state; both blow functions cut the damage through limit_damage before they scale
 * it.
 */
#include "fight/damage_rules.h"

#include <algorithm>

namespace zub {

float standing_surcharge(int attack_id) {
  return attack_id >= kFirstKickId ? kKickSurcharge : kPunchSurcharge;
}

// Losses are negative, so max trims the larger one: -2000 becomes -1700.
float limit_damage(float damage) { return std::max(damage, kDamageLimit); }

BlowResult standing_blow(float damage, float defence_value, int attack_id) {
  float d = limit_damage(damage);
  float surcharge = standing_surcharge(attack_id);
  // The pool's share leaves out the standing factor: a punch of -100 at defence value 1 gives -125
  // life and +46 recoverable.
  return {d * kStandingDamageFactor * defence_value - surcharge,
          -kStandingRecoverableShare * (d * defence_value - surcharge)};
}

BlowResult ground_blow(float damage, float defence_value) {
  float a = limit_damage(damage) * defence_value - kGroundSurcharge;
  return {a, -kGroundRecoverableShare * a};
}

float cap_recoverable(float pool, float start_life, float cap_share) {
  return std::min(pool, cap_share * start_life);
}

std::array<bool, kCutStages> cuts_passed(float life, float start_life) {
  std::array<bool, kCutStages> passed{};
  // The test is strict: from a start of 1000, stage 0 opens below 805 and stage 4 below 25.
  for (int k = 0; k < kCutStages; ++k) passed[k] = life < start_life - (k + 1) * kCutStep * start_life;
  return passed;
}

float player_defence_value(float defense) {
  return std::max(kMinDefenceValue, defense / -kDefenceDivisor + 1);
}

float opponent_defence_value(float defense, float overall_multiplier) {
  return std::max(kOpponentMinDefenceValue, overall_multiplier * (defense / -kDefenceDivisor) + 1);
}

}  // namespace zub
