#pragma once
// The arithmetic of a blow: what it costs in life, how much of that can come back, which cut stages
// it opens, and the fighter's damage factor. Damage amounts are signed as the hit chain leaves them:
// negative takes life.
#include <array>

namespace zub {

inline constexpr float kDamageLimit = -1700;          // a larger loss is cut to this
inline constexpr float kStandingDamageFactor = 1.1f;  // standing blows land a tenth harder
inline constexpr int kFirstKickId = 13;               // attack ids from here are kicks and specials
inline constexpr float kPunchSurcharge = 15;          // flat extra loss of a basic punch
inline constexpr float kKickSurcharge = 5;            // of any other standing blow
inline constexpr float kGroundSurcharge = 3;          // of a ground, clinch or submission blow
inline constexpr float kStandingRecoverableShare = 0.4f;
inline constexpr float kStandingRecoverableCap = 0.15f;  // of the starting life
inline constexpr float kGroundRecoverableShare = 0.65f;
inline constexpr float kGroundRecoverableCap = 0.5f;
inline constexpr float kLastStandShare = 0.05f;   // a bottom-position exit leaves this much life
inline constexpr float kSparedTakedownLife = 10;  // what a takedown that would finish leaves
inline constexpr int kCutStages = 5;
inline constexpr float kCutStep = 0.195f;  // of the starting life between two cut stages
// The player's damage factor falls as Defense rises; below this floor blows would heal.
inline constexpr float kMinDefenceValue = 0.05f;
inline constexpr float kDefenceDivisor = 4750;
inline constexpr float kOpponentMinDefenceValue = 0.5f;

// The flat surcharge of a standing blow with this attack id.
float standing_surcharge(int attack_id);
// The damage after the limit, still signed.
float limit_damage(float damage);

struct BlowResult {
  float life_change = 0;         // added to life (negative for a loss)
  float recoverable_change = 0;  // added to the recoverable pool, before its cap
};
// A standing blow of signed damage on a fighter with this damage factor.
BlowResult standing_blow(float damage, float defence_value, int attack_id);
// A ground, clinch, takedown or submission blow.
BlowResult ground_blow(float damage, float defence_value);

// The recoverable pool after a blow, capped at share x the starting life.
float cap_recoverable(float pool, float start_life, float cap_share);

// Which cut stages (index 0 to 4) life has passed; stage k opens below start x (1 - (k+1) x 0.195).
std::array<bool, kCutStages> cuts_passed(float life, float start_life);

// The damage factor from the player's Defense attribute (permanent boost included).
float player_defence_value(float defense);
// The computer's, with the mode's overall multiplier.
float opponent_defence_value(float defense, float overall_multiplier);

}  // namespace zub
