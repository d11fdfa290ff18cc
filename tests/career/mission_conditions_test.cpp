// The conditions a mission sets on a fight, and which of them the fight meets.
#include <gtest/gtest.h>

#include "career/mission_conditions.h"

namespace zub {
namespace {

TEST(MissionConditions, StrengthAndHitConditions) {
  MissionFacts fight;
  struct Case {
    float advantage, hits;
    int p2_punches;
    bool met;
  };
  fight.player_strength = 5000;
  fight.opponent_strength = 4000;
  fight.player_punches = 10;
  for (const Case& c :
       {Case{1500, 0, 0, true}, Case{-500, 0, 0, false}, Case{0, 20, 12, true}, Case{0, 20, 13, false}}) {
    MissionPrefab m;
    m.Your_TotalStrength_Advantage = c.advantage;
    m.PercentageMoreHits = c.hits;
    m.Game_Modes();
    fight.opponent_punches = c.p2_punches;
    EXPECT_EQ(tally_conditions(m, fight).qualifies(), c.met) << c.advantage << " " << c.hits;
  }
}

}  // namespace
}  // namespace zub
