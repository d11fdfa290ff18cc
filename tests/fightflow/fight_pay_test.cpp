// The money of a fight and the finale's small rules, with the worked numbers of the design.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "fightflow/ending_rules.h"
#include "fightflow/fight_pay.h"

namespace zub {
namespace {

TEST(FightPay, SilverOfAWinALossAndAQuickFightLoss) {
  // Strengths 1000 against 1100, 3 kicks and 7 punches landed: ((385 + 200) + 9 + 70) / 2.
  SilverFight fight{1000, 1100, 3, 7};
  EXPECT_FLOAT_EQ(silver_points(fight), 332);
  fight.lost = true;
  EXPECT_EQ(static_cast<int>(silver_points(fight)), 66);
  fight.quick_fight = true;
  EXPECT_EQ(static_cast<int>(silver_points(fight)), 33);
  // A fighter without a strength yet pays by the smallest one rather than dividing by zero.
  EXPECT_TRUE(std::isfinite(silver_points({0, 1100, 0, 0})));
}

TEST(FightPay, LadderGoldByStrengthHalfForATournamentAndTheLastEntryBeyondTheTable) {
  struct Case {
    float strength;
    int challenge, tournament;
  };
  for (const Case& c : {Case{0, 100, 50}, Case{384, 100, 50}, Case{10000, 750, 375}, Case{15000, 1075, 537},
                        Case{90000, 1075, 537}}) {
    SCOPED_TRACE(c.strength);
    EXPECT_EQ(ladder_gold(c.strength, false), c.challenge);
    EXPECT_EQ(ladder_gold(c.strength, true), c.tournament);
  }
  EXPECT_EQ(gold_index(10000), 26);
}

TEST(EndingRules, WinnerPoseAdsAndCelebratedStages) {
  // Draws 99 to 103: with the big poses 100 comes twice in five; without, 102 four times in five.
  int big[5], small[5];
  for (int d = kPoseDrawLow; d <= kPoseDrawHigh; ++d) {
    big[d - kPoseDrawLow] = winner_pose(d, true);
    small[d - kPoseDrawLow] = winner_pose(d, false);
  }
  EXPECT_EQ(std::vector<int>(big, big + 5), (std::vector<int>{100, 100, 101, 102, 103}));
  EXPECT_EQ(std::vector<int>(small, small + 5), (std::vector<int>{102, 102, 102, 102, 103}));

  EXPECT_FALSE(ad_after_fight(0).show);
  EXPECT_EQ(ad_after_fight(0).stored, 1);
  EXPECT_TRUE(ad_after_fight(1).show);
  EXPECT_EQ(ad_after_fight(1).stored, 0);

  // The stage a win reaches: the stored one plus one.
  EXPECT_EQ(career_celebration(60), CareerCelebration::big);
  EXPECT_EQ(career_celebration(61), CareerCelebration::none);
  EXPECT_EQ(career_celebration(52), CareerCelebration::none);
  EXPECT_EQ(career_celebration(130), CareerCelebration::last_stage);
  EXPECT_TRUE(ladder_final(7, 7));
  EXPECT_FALSE(ladder_final(6, 7));
}

}  // namespace
}  // namespace zub
