#pragma once
// The arithmetic of a fighter's moves for one fight: how hard his Power and Speed make him hit, how
// much a move's level or the fighter's attributes add, and the damage table's defaults.
#include <vector>

namespace zub {

struct FighterStats;

inline constexpr float kAttributeScale = 2000;  // an attribute at its cap
inline constexpr float kLevelStep = 6.666f;     // move levels per whole extra base damage
inline constexpr float kAttributeSumStep = 7000;
inline constexpr float kBasicPunchDefault = -50;
inline constexpr float kSpecialDefault = -150;
inline constexpr float kSubmissionShare = 1.0f / 6;  // a submission tick is a sixth of the move
inline constexpr int kLastBasicPunch = 12;
inline constexpr int kLastKickDefault = 100;  // id 100 takes the kick default

// (P/2000 + 0.1 + S x (P/2000 x 0.5)/2000) x 3 x 0.75.
float damage_multiplier(float power, float speed);
// L/6.666 + 1: level 2 gives 1.30, level 10 gives 2.50.
float level_factor(int level);
// (H + P + S + St + D)/7000 + 1, for roster fighters.
float attribute_factor(const FighterStats& fighter);
// The 150 entries that an attack id without a move of the fighter keeps. Only the basic punches
// carry the damage multiplier.
std::vector<float> default_damage_table(float multiplier, float punch_factor, float kick_factor,
                                        float special_punch_factor);

}  // namespace zub
