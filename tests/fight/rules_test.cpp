// The arithmetic of blows, stamina and knockout poses, checked against worked numbers.
#include <gtest/gtest.h>

#include "fight/damage_rules.h"
#include "fight/knockout_codes.h"
#include "fight/stamina_rules.h"

namespace zub {
namespace {

TEST(DamageRules, StandingBlowsCostLifeAndFillThePool) {
  struct Case {
    float damage, defence;
    int attack;
    float life_lost, recoverable;
  } cases[] = {
      {-100, 1, 1, 125, 46},      // a basic punch: 1.1 x 100 + 15
      {-100, 1, 13, 115, 42},     // a kick: 1.1 x 100 + 5
      {-100, 1, 104, 115, 42},    // special punches count as kicks
      {-5000, 1, 13, 1875, 682},  // cut to 1700
      {-100, 0.5f, 12, 70, 26},
  };
  for (const auto& c : cases) {
    BlowResult r = standing_blow(c.damage, c.defence, c.attack);
    EXPECT_FLOAT_EQ(-r.life_change, c.life_lost) << c.attack << " " << c.damage;
    EXPECT_FLOAT_EQ(r.recoverable_change, c.recoverable) << c.attack << " " << c.damage;
  }
}

TEST(DamageRules, GroundBlowsHaveNoFactorAndAFlatThree) {
  BlowResult r = ground_blow(-100, 1);
  EXPECT_FLOAT_EQ(r.life_change, -103);
  // The pool takes 0.65 of the whole loss, the flat 3 included.
  EXPECT_FLOAT_EQ(r.recoverable_change, 0.65f * 103);
  // The cut to 1700 is applied first and the 3 added after it.
  EXPECT_FLOAT_EQ(ground_blow(-9000, 1).life_change, -1703);
}

TEST(DamageRules, CutStagesLieEveryNineteenAndAHalfPercent) {
  // From above 80.5 % to 50 %: stages one and two in one blow.
  auto passed = cuts_passed(500, 1000);
  EXPECT_TRUE(passed[0] && passed[1]);
  EXPECT_FALSE(passed[2] || passed[3] || passed[4]);
  // The limits are 80.5, 61, 41.5, 22 and 2.5 percent of full life. Standing exactly on one does
  // not pass it: 805 of 1000 is uncut, 804 is cut.
  EXPECT_FALSE(cuts_passed(805, 1000)[0]);
  EXPECT_TRUE(cuts_passed(804, 1000)[0]);
  EXPECT_TRUE(cuts_passed(24, 1000)[4]);
  EXPECT_FALSE(cuts_passed(26, 1000)[4]);
}

TEST(DamageRules, DefenceValueKeepsAFloorSoBlowsNeverHeal) {
  // The value falls in a line, 1 - x / 4750, so 2375 gives 0.5. Without the floor 9000 would give
  // a negative factor and a blow would add life.
  EXPECT_FLOAT_EQ(player_defence_value(0), 1);
  EXPECT_FLOAT_EQ(player_defence_value(2375), 0.5f);
  EXPECT_FLOAT_EQ(player_defence_value(4750), kMinDefenceValue);  // a boosted 2000 and more
  EXPECT_FLOAT_EQ(player_defence_value(9000), kMinDefenceValue);
  // The second argument scales the first: 1 - 2000 x 1.1 / 4750 = 0.5368. The opponent's floor is
  // 0.5, as 2500 would otherwise give about 0.42.
  EXPECT_NEAR(opponent_defence_value(2000, 1.1f), 0.5368f, 1e-4);
  EXPECT_FLOAT_EQ(opponent_defence_value(2500, 1.1f), 0.5f);
  EXPECT_LT(standing_blow(-100, player_defence_value(9000), 1).life_change, 0);
}

TEST(StaminaRules, AttacksCostMoreOnThePlayersSide) {
  // The flag is true for the computer. Its costs are multiplied by 1.5, the player's by 1.9.
  EXPECT_FLOAT_EQ(energy_change(-10, false), -19);
  EXPECT_FLOAT_EQ(energy_change(-10, true), -15);
  EXPECT_FLOAT_EQ(energy_change(-20, false), -38);
  EXPECT_FLOAT_EQ(energy_change(-20, true), -30);
}

TEST(StaminaRules, RefillFollowsTheCurve) {
  Curve half{{{0, 0.5f}, {1, 0.5f}}};
  // The curve value times the rate is added: 10 + 0.5 x 4 = 12. A flat curve keeps the result
  // independent of the point where it is read.
  EXPECT_FLOAT_EQ(regen_energy(10, 100, half, 4), 12);
  Curve ramp{{{0, 0}, {1, 1}}};
  EXPECT_FLOAT_EQ(ramp.evaluate(0.25f), 0.25f);
  EXPECT_FLOAT_EQ(regen_energy(99, 100, Curve{{{0, 1}}}, 4), 100);  // capped
  EXPECT_FLOAT_EQ(regen_energy(1, 100, Curve{{{0, -1}}}, 4), 0);    // a negative curve drains
  EXPECT_FLOAT_EQ(start_energy_regen(750), 1.7f);
  EXPECT_FLOAT_EQ(restart_energy_regen(70), 10);
}

TEST(StaminaRules, RecoveryGivesBackNoMoreThanThePool) {
  // The pool loses the full step of 5 even when it holds only 3, while life gains just those 3.
  // The next call finds -2, gives nothing and sets the pool back to 0.
  Recovery r = recover(500, 3, 5);
  EXPECT_FLOAT_EQ(r.life, 503);
  EXPECT_FLOAT_EQ(r.pool, -2);
  Recovery next = recover(r.life, r.pool, 5);
  EXPECT_FLOAT_EQ(next.life, 503);
  EXPECT_FLOAT_EQ(next.pool, 0);
  EXPECT_FLOAT_EQ(recover(500, 100, 5).life, 505);
}

TEST(KnockoutCodes, PosesByAttackId) {
  struct Case {
    int id;
    // An empty optional means that the id has no knockout pose. There is no fallback to a
    // neighbour here: 111 has none, although the catalogue plays move 109 for it.
    std::optional<int> pose;
  } cases[] = {{7, 1},    {41, 1}, {1, 2},   {113, 2}, {2, 3},    {116, 3}, {5, 4},
               {117, 4},  {3, 5},  {115, 5}, {21, 6},  {71, 6},   {18, 21}, {13, 999},
               {36, 999}, {0, {}}, {43, {}}, {99, {}}, {111, {}}, {200, {}}};
  for (const auto& c : cases) EXPECT_EQ(knockout_pose(c.id), c.pose) << c.id;
  EXPECT_EQ(ground_reaction(200), 130);
  EXPECT_EQ(ground_reaction(201), 131);
  EXPECT_EQ(ground_reaction(202), 132);
  EXPECT_EQ(ground_reaction(203), 132);
  EXPECT_EQ(ground_reaction(204), std::nullopt);
}

}  // namespace
}  // namespace zub
