#pragma once
// What a mission asks of a fight: the conditions it sets and which of them the fight just finished
// meets. The results board walks the missions after every fight and keeps their progress in the
// mission progress file, one int tag per mission, named after it.
#include <string>

#include "career/mission_prefab.h"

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

}  // namespace zub
