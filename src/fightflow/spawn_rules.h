#pragma once
// The arithmetic of building two fighters for one fight: boosted attributes, life, stamina, damage,
// defence, strength, the stun threshold, speed factors and body sizes. Attributes run from 0 to 2000;
// boosts are whole percent; life and stamina are in points; heights in whole centimetres.
#include <string_view>
#include <vector>

#include "fightflow/opponent_scaling.h"

namespace zub {

struct FighterStats;

// Every attribute raised by the one-fight boost and the permanent boost, both in percent of itself.
Attributes boosted(const Attributes& a, int one_fight_boost, int permanent_boost);

inline constexpr float kLifePerHealth = 10;
inline constexpr float kBaseStamina = 75;         // stamina of a fighter with Stamina 0
inline constexpr float kBasicPunchDamage = 50;    // the damage table's base for ids 0 to 12
inline constexpr float kSpecialDamage = 150;      // for ids 13 and up
inline constexpr float kStrengthCeiling = 14000;  // the computer's strength never exceeds it
// A permanent boost lowers the strength the opponent is measured against, never below this share.
inline constexpr float kMinStrengthShare = 0.1f;

float start_life(const Attributes& a);
float start_energy(const Attributes& a);
// The damage factor from Power and Speed; the player's fighter hits with 0.75 of it, the computer's
// with 0.85 and its mode's overall multiplier.
float damage_base(float power, float speed);
float player_damage_multiplier(const Attributes& boosted);  // Tackle.MultiplyDmgValue: negative
float opponent_damage_factor(const Attributes& a, float overall_multiplier);  // positive
// The computer's damage table by attack id (150 entries): basic punches and the rest share one value each.
std::vector<float> opponent_damage_table(float damage_factor, float strength_factor);
// The ground damages' extra factor from the computer's strength.
float strength_factor(float opponent_strength);

// The player's strength for this fight: the unboosted sum less the permanent boost's share, at
// least a tenth of that sum.
float player_strength(const Attributes& unboosted, int permanent_boost);
float opponent_strength(const Attributes& a, float overall_multiplier);

// The stun threshold of a fighter of strength own against one of strength other.
int max_steps_counter(float own, float other);
// How often the computer attacks, from its strength.
float more_agressiv(float opponent_strength);

// Animation speed: the player's fighter at most 1, the computer's at least 1.1.
float player_speed_factor(float speed);
float opponent_speed_factor(float speed);
// Percent chance of evading a strike.
float dodge_chance(float speed);

inline constexpr float kReferenceHeight = 182.5f;  // cm: a body of this height keeps scale 1
// The roots' uniform scales; the computer's fighter is drawn toward the player's size.
float player_scale(int player_height);
float opponent_scale(int player_height, int opponent_height);

// The special fighter, who strikes with his own sounds: by name and surname, or by the surname alone
// (a roster fighter given it in the editor).
bool is_special_fighter(std::string_view name, std::string_view surname, bool surname_alone);

}  // namespace zub
