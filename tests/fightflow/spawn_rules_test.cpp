// The arithmetic of building the two fighters for a fight.
#include <gtest/gtest.h>

#include "fight/damage_rules.h"
#include "fightflow/spawn_rules.h"

namespace zub {
namespace {

TEST(SpawnRules, BoostsRaiseEveryAttributeByBothPercentages) {
  const Attributes a =
      boosted({.Health = 1000, .Stamina = 100, .Power = 500, .Defence = 50, .Speed = 200}, 4, 10);
  // The two percentages are added before they are applied: 1000 * (1 + 0.04 + 0.10) = 1140.
  // Applied one after the other they would give 1144.
  EXPECT_FLOAT_EQ(a.Health, 1140);
  EXPECT_FLOAT_EQ(a.Power, 570);
  EXPECT_FLOAT_EQ(a.Speed, 228);
  EXPECT_FLOAT_EQ(a.Stamina, 114);
  EXPECT_FLOAT_EQ(a.Defence, 57);
  EXPECT_FLOAT_EQ(start_life(a), 11400);
  // Energy has a base of 75 and grows by 50 for 2000 stamina, hence 125; life is ten times the
  // health.
  EXPECT_FLOAT_EQ(start_energy({.Health = 0, .Stamina = 2000, .Power = 0, .Defence = 0, .Speed = 0}), 125);
}

TEST(SpawnRules, APermanentBoostLowersThePlayersStrengthButNeverBelowATenth) {
  const Attributes a{.Health = 200, .Stamina = 200, .Power = 200, .Defence = 200, .Speed = 200};
  EXPECT_FLOAT_EQ(player_strength(a, 0), 1000);
  EXPECT_FLOAT_EQ(player_strength(a, 10), 900);
  // 95 percent off 1000 would leave 50 and 300 percent would go negative; both stop at a tenth of
  // the unreduced sum, 100.
  EXPECT_FLOAT_EQ(player_strength(a, 95), 100);
  EXPECT_FLOAT_EQ(player_strength(a, 300), 100);
}

TEST(SpawnRules, NoDefenceMakesBlowsHeal) {
  // Defense 2000 boosted by 150 % would give a negative factor: blows would heal.
  const Attributes a =
      boosted({.Health = 100, .Stamina = 100, .Power = 100, .Defence = 2000, .Speed = 100}, 0, 150);
  // The boosted defence is 2000 * 2.5 = 5000, and the factor is held at kMinDefenceValue. A larger
  // defence means a smaller factor, with 950 giving 0.8.
  EXPECT_FLOAT_EQ(player_defence_value(a.Defence), kMinDefenceValue);
  EXPECT_NEAR(player_defence_value(950), 0.8f, 1e-6);
}

TEST(SpawnRules, TheStunThresholdGrowsWithStrengthAndItsLead) {
  struct Case {
    float own, other;
    int steps;
  };
  // The order of the arguments matters: 4000 against 1000 gives 25 steps, while 1000 against 4000
  // gives only 11. Equal fighters get no lead, so 5000 on both sides stays at 17.
  for (const Case& c :
       {Case{1000, 4000, 11}, Case{4000, 1000, 25}, Case{5000, 5000, 17}, Case{14000, 1000, 61}})
    EXPECT_EQ(max_steps_counter(c.own, c.other), c.steps) << c.own << " against " << c.other;
  EXPECT_NEAR(more_agressiv(4000), 2.6667f, 1e-4);
  // A ceiling: 4000 already reaches 2.6667, and more than twice that strength adds only up to 2.7.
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
  // Heights are measured against 182.5, so 175 alone gives 0.9589 and 190 alone would give 1.0411.
  // The result lies between the two; with equal heights there is nothing to draw toward and the
  // plain ratio remains.
  EXPECT_NEAR(opponent_scale(175, 190), 0.9941f, 1e-4);
  EXPECT_FLOAT_EQ(opponent_scale(182, 182), 182 / 182.5f);
}

TEST(SpawnRules, TheComputersDamageTableSharesOneValueForPunchesAndOneForTheRest) {
  const Attributes a{.Health = 0, .Stamina = 0, .Power = 1000, .Defence = 0, .Speed = 1000};
  const float e = opponent_damage_factor(a, 1);
  // With these values e is (0.6 + 0.125) * 0.85 * 3 = 1.84875.
  EXPECT_NEAR(e, (0.5f + 0.1f + 1000 * 0.25f / 2000) * 0.85f * 3, 1e-5);
  const auto table = opponent_damage_table(e, 2);
  ASSERT_EQ(table.size(), 150u);
  // Entry 12 is the last at the punch value of -50 * e, about -92.4; from 13 on the entries are
  // worth -300 * e, about -554.6. Damage is negative here, like the player's multiplier below.
  EXPECT_FLOAT_EQ(table[12], -50 * e);
  EXPECT_FLOAT_EQ(table[13], -300 * e);
  EXPECT_FLOAT_EQ(table[149], -300 * e);
  EXPECT_LT(player_damage_multiplier(a), 0);
  EXPECT_FLOAT_EQ(
      opponent_strength({.Health = 5000, .Stamina = 0, .Power = 5000, .Defence = 0, .Speed = 5000}, 1.1f),
      14000);
}

TEST(SpawnRules, TheSpecialFighterIsKnownByNameAndSurnameOrBySurnameAloneOnTheRoster) {
  EXPECT_TRUE(is_special_fighter("Zelvo", "Varr", false));
  EXPECT_FALSE(is_special_fighter("Kelvas", "Varr", false)) << "a template fighter needs the name too";
  EXPECT_TRUE(is_special_fighter("Kelvas", "Varr", true));
  // The surname has to match in full; a shortened one does not count even on the roster.
  EXPECT_FALSE(is_special_fighter("Zelvo", "Var", true));
}

}  // namespace
}  // namespace zub
