#pragma once
// How strong the computer's fighter is in one fight: its five attributes scaled for the game mode, and
// every fight value that follows from them (life, stamina, damage, guard, defence, speed, ground
// appetite, special moves). Pure arithmetic; computer_tuning.h writes the result into the fighter.
#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "fighter/ladder_factors.h"

namespace zub {

struct FighterStats;
struct Fighting_Styles;

struct Attributes {
  float Health = 0, Stamina = 0, Power = 0, Defence = 0, Speed = 0;  // 0 to 2000 each
  float sum() const { return Health + Stamina + Power + Defence + Speed; }
  Attributes scaled(float k) const { return {Health * k, Stamina * k, Power * k, Defence * k, Speed * k}; }
};
Attributes attributes_of(const FighterStats& record);

inline constexpr float kMaxOpponentStrength = 14000;
inline constexpr float kMilestoneMultiplicator = 1.1f;  // every tenth career stage

// The career's strength target for a stage counted from 0, and its overall multiplicator.
float career_target(int stage);
float career_multiplicator(int stage);

// What the game mode's setup says about the opponent.
struct OpponentSetup {
  std::string_view game_mode;  // empty without a game-mode file
  bool online = false;
  Attributes online_attributes;  // the downloaded opponent's
  int career_stage = 0;
  int challenge_stage = 0;
  int tournament_round = 0;
  int tournament_strength = 0;  // 0 to 9
  float player_strength = 0;
};
struct ScaledOpponent {
  Attributes attributes;
  float OverallMultiplicator = 1;
};
// A record whose attributes sum to 0 is left as it is.
ScaledOpponent scale_opponent(const Attributes& record, const OpponentSetup& setup);

// The computer's fight values from its scaled attributes.
struct ComputerValues {
  float life = 0;                          // and its starting life
  float energy = 0;                        // and its starting stamina
  float damage_factor = 0;                 // e: the strike damage scale, positive
  float block_chance = 0;                  // percent
  float defence_value = 1;                 // factor on the damage it takes, 0.5 at least
  float total_strength = 0;                // at most kMaxOpponentStrength
  float ground_factor = 1;                 // g, from the strength
  float ground_strike_damage = 0;          // elbows and hammers
  std::array<float, 3> takedown_damage{};  // slam, throw, trip
  float speed = 1;                         // animation speed factor, 1.1 at least
  float dodge_chance = 0;                  // percent
  std::vector<float> damage_table;         // by attack id, 150 entries, negative
};
ComputerValues computer_values(const Attributes& a, float overall_multiplicator);
// The damage table for a damage scale: basic punches -50 e, everything from 13 up -150 e g.
std::vector<float> damage_table(float damage_factor, float ground_factor);

// Ground appetite from the record's style: the clinch chance, ground blows before a special, class.
struct GroundAppetite {
  float clinch_chance = 0;
  int needed_special_punches = 7;
  int ground_class = 1;
};
GroundAppetite ground_appetite(float ground_percentage);

// The computer's special punches and kicks: a store fighter's own lists, or every stand-up move of its
// style (punches 100 to 199, kicks up to 99; clinches left out).
struct SpecialMoves {
  std::vector<int> punches, kicks;
};
SpecialMoves special_moves(const FighterStats& record, const Fighting_Styles* style);

// Online events, by level 1 to 10: the struggle bar's strength and the temperament roll.
struct OnlineLevel {
  int AI_TackleStrength, PlayerGetTackledContinue_Counter, Player_On_Ground_Counter, I_TackledownCounter;
  int roll_below;      // the temperament roll is 0 to roll_below - 1
  int medium_from;     // a roll from here is medium defensive
  int defensive_from;  // and from here defensive (above the roll's range: never)
};
std::optional<OnlineLevel> online_level(int level);
inline constexpr float online_aggression(int level) { return static_cast<float>(level) * 0.3f + 0.45f; }
inline constexpr float online_damage_boost(int level) { return static_cast<float>(level) * 0.025f + 1; }

}  // namespace zub
