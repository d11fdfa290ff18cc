#pragma once
// How strong the computer's fighter is in one fight: its five attributes scaled for the game mode
// (the spawn derives its fight values from them), and the online events' levels. Pure arithmetic;
// computer_tuning.h reads the setup from the stores and writes the online tuning.
#include <optional>
#include <string_view>

#include "fighter/ladder_factors.h"

namespace zub {

struct FighterStats;

struct Attributes {
  float Health = 0, Stamina = 0, Power = 0, Defence = 0, Speed = 0;  // 0 to 2000 each
  float sum() const { return Health + Stamina + Power + Defence + Speed; }
  Attributes scaled(float k) const { return {Health * k, Stamina * k, Power * k, Defence * k, Speed * k}; }
};
Attributes attributes_of(const FighterStats& record);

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
