#pragma once
// The mission check after a fight: each category's missions, walked in content order, advance or
// complete when the fight meets every condition they set, and a completed one pays its reward into the
// wallet. Progress is kept in the mission progress file, one int tag per mission, named after it.
#include <span>
#include <string>
#include <vector>

#include "career/mission_prefab.h"
#include "fighter/templates.h"

namespace zub {

// A mission run in a row is done once its count reaches its goal; this value then marks it.
inline constexpr int kMissionRunDone = 999;

// What the conditions read of the fight just finished.
struct MissionFacts {
  bool player_won = false;
  bool ended_by_knockout = false;  // a knockout or a stoppage, whoever won it
  bool ended_by_submission = false;
  bool won_on_points = false;  // the player won the decision
  std::string game_mode;       // the saved game mode's text
  std::string player_name, opponent_name;
  float player_strength = 0, opponent_strength = 0;  // total strengths of the fight
  int player_punches = 0, opponent_punches = 0;      // landed punches as the board shows them
};

// The number of conditions a mission sets, and how many of them the fight meets. A knockout or a
// submission condition is met only by a win that way.
struct MissionTally {
  int set = 0;
  int met = 0;
  bool qualifies() const { return met == set; }
};
MissionTally tally_conditions(const MissionPrefab& mission, const MissionFacts& facts);

struct MissionReward {
  std::string mission;
  int gold = 0, boosts = 0, ability_points = 0;
  bool single = true;  // a one-fight mission: its completion rings the till
};

// Checks every category of the folder and pays what completes. A category whose done counter (kept by
// the missions screen) is at or above its number of missions is passed over whole. Returns the rewards
// paid, in the order they were paid.
std::vector<MissionReward> check_missions(const TemplateFolder<MissionPrefab>& missions,
                                          const MissionFacts& facts);

}  // namespace zub
