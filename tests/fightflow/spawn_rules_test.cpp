// The arithmetic of building the two fighters for a fight.
#include <gtest/gtest.h>

#include "fight/damage_rules.h"
#include "fightflow/spawn_rules.h"

namespace zub {
namespace {

TEST(SpawnRules, BoostsRaiseEveryAttributeByBothPercentages) {
  const Attributes a = boosted({1000, 500, 200, 100, 50}, 4, 10);
  EXPECT_FLOAT_EQ(a.health, 1140);
  EXPECT_FLOAT_EQ(a.power, 570);
  EXPECT_FLOAT_EQ(a.speed, 228);
  EXPECT_FLOAT_EQ(a.stamina, 114);
  EXPECT_FLOAT_EQ(a.defense, 57);
  EXPECT_FLOAT_EQ(start_life(a), 11400);
  EXPECT_FLOAT_EQ(start_energy({0, 0, 0, 2000, 0}), 125);
}

TEST(SpawnRules, APermanentBoostLowersThePlayersStrengthButNeverBelowATenth) {
  const Attributes a{200, 200, 200, 200, 200};
  EXPECT_FLOAT_EQ(player_strength(a, 0), 1000);
  EXPECT_FLOAT_EQ(player_strength(a, 10), 900);
  EXPECT_FLOAT_EQ(player_strength(a, 95), 100);
  EXPECT_FLOAT_EQ(player_strength(a, 300), 100);
}

TEST(SpawnRules, NoDefenceMakesBlowsHeal) {
  // Defense 2000 boosted by 150 % would give a negative factor: blows would heal.
  const Attributes a = boosted({100, 100, 100, 100, 2000}, 0, 150);
  EXPECT_FLOAT_EQ(player_defence_value(a.defense), kMinDefenceValue);
  EXPECT_NEAR(player_defence_value(950), 0.8f, 1e-6);
}

TEST(SpawnRules, TheStunThresholdGrowsWithStrengthAndItsLead) {
  struct Case {
    float own, other;
    int steps;
  };
  for (const Case& c :
       {Case{1000, 4000, 11}, Case{4000, 1000, 25}, Case{5000, 5000, 17}, Case{14000, 1000, 61}})
    EXPECT_EQ(max_steps_counter(c.own, c.other), c.steps) << c.own << " against " << c.other;
  EXPECT_NEAR(more_agressiv(4000), 2.6667f, 1e-4);
  EXPECT_FLOAT_EQ(more_agressiv(9000), 2.7f);
}

TEST(SpawnRules, ThePlayerIsNeverFasterThanOneNorTheComputerSlowerThanOnePointOne) {
  EXPECT_FLOAT_EQ(player_speed_factor(100), 0.91f);
  EXPECT_FLOAT_EQ(player_speed_factor(2000), 1.0f);
  EXPECT_FLOAT_EQ(opponent_speed_factor(100), 1.1f);
  EXPECT_FLOAT_EQ(opponent_speed_factor(2000), 1.1f);
  EXPECT_FLOAT_EQ(dodge_chance(500), 22.5f);
}

TEST(SpawnRules, TheComputerIsDrawnTowardThePlayersSize) {
  EXPECT_NEAR(player_scale(175), 0.9589f, 1e-4);
  EXPECT_NEAR(opponent_scale(175, 190), 0.9941f, 1e-4);
  EXPECT_FLOAT_EQ(opponent_scale(182, 182), 182 / 182.5f);
}

TEST(SpawnRules, TheComputersDamageTableSharesOneValueForPunchesAndOneForTheRest) {
  const Attributes a{0, 1000, 1000, 0, 0};
  const float e = opponent_damage_factor(a, 1);
  EXPECT_NEAR(e, (0.5f + 0.1f + 1000 * 0.25f / 2000) * 0.85f * 3, 1e-5);
  const auto table = opponent_damage_table(e, 2);
  ASSERT_EQ(table.size(), 150u);
  EXPECT_FLOAT_EQ(table[12], -50 * e);
  EXPECT_FLOAT_EQ(table[13], -300 * e);
  EXPECT_FLOAT_EQ(table[149], -300 * e);
  EXPECT_LT(player_damage_multiplier(a), 0);
  EXPECT_FLOAT_EQ(opponent_strength({5000, 5000, 5000, 0, 0}, 1.1f), 14000);
}

}  // namespace
}  // namespace zub
