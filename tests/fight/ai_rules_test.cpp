/*
 * Checks the computer's decision rules as plain function calls, with no scene or fighters. They
 * cover the random draws, the distance bands, the tables that turn a pick into a strike, combo,
 * special or move, and the limits on specials and on the full guard. Most checks sit on or beside
 * a limit, because that is where a changed comparison would show. No test leaves state for
 * another, and the one that draws seeds its own generator.
 */
#include <gtest/gtest.h>

#include <map>

#include "fight/ai_rules.h"
#include "platform/random.h"

namespace zub {
namespace {

TEST(AiRules, DrawsGiveTheEndsHalfTheWeight) {
  Random r(7);
  std::map<int, int> combat, footwork;
  // With this many draws a full share is about 10526 and the tolerance about 526, several times
  // the normal scatter of such a count.
  constexpr int kDraws = 200000;
  for (int i = 0; i < kDraws; ++i) {
    ++combat[combat_draw(r, 20)];
    ++footwork[footwork_draw(r, 8)];
  }
  EXPECT_EQ(combat.begin()->first, 1);
  EXPECT_EQ(combat.rbegin()->first, 20);
  double whole = kDraws / 19.0;  // 19 full shares: 18 middle values and two halves
  EXPECT_NEAR(combat[1], whole / 2, whole * 0.05);
  EXPECT_NEAR(combat[10], whole, whole * 0.05);
  EXPECT_NEAR(combat[20], whole / 2, whole * 0.05);
  // Footwork differs from combat: 1 has a full share and just the top value a half one, so 1 to 8
  // make 7.5 shares.
  double share = kDraws / 7.5;
  EXPECT_EQ(footwork.begin()->first, 1);
  EXPECT_NEAR(footwork[1], share, share * 0.05);
  EXPECT_NEAR(footwork[8], share / 2, share * 0.05);
}

TEST(AiRules, BandsLeaveTheirEdgesOut) {
  struct Case {
    float distance;
    AttackBand band;
  };
  for (Case c : {Case{1.0f, AttackBand::close},
                 {1.25f, AttackBand::none},
                 {1.4f, AttackBand::middle},
                 {1.65f, AttackBand::none},
                 {1.8f, AttackBand::far},
                 {2.0f, AttackBand::none},
                 {2.5f, AttackBand::none}})
    EXPECT_EQ(attack_band(c.distance), c.band) << c.distance;
  EXPECT_EQ(step_band(3.0f, 0), StepBand::far);
  EXPECT_EQ(step_band(2.2f, 0), StepBand::middle);
  EXPECT_EQ(step_band(1.5f, 0), StepBand::near);
  EXPECT_EQ(step_band(2.8f, 0.44f), StepBand::middle);  // a defensive margin keeps it off longer
  // With the margin 2.4 is already near, although the shorter 2.2 is middle without it: the margin
  // moves the band limits outwards.
  EXPECT_EQ(step_band(2.4f, 0.44f), StepBand::near);
}

TEST(AiRules, PicksPlaySpecialsOnlyAfterSixLandedPunches) {
  for (int pick : {15, 17, 19}) {
    // Six punches are enough; with five the same picks fall back to a head jab followed by combo
    // 1.
    EXPECT_EQ(long_pick(pick, 6).special, Special::punch);
    EXPECT_EQ(long_pick(pick, 5).strike, &fight::jab_head);
    EXPECT_EQ(long_pick(pick, 5).combo, 1);
  }
  for (int pick : {16, 18, 20}) EXPECT_EQ(long_pick(pick, 6).special, Special::kick);
  EXPECT_EQ(long_pick(6, 0).strike, &fight::hook_body);
  EXPECT_EQ(long_pick(6, 0).combo, 3);
  EXPECT_EQ(short_pick(6).strike, &fight::hook_body);
  EXPECT_EQ(short_pick(6).combo, 3);
  EXPECT_EQ(long_pick(3, 0).combo, 0);
  // A pick outside the table gives a null strike, however many punches have landed, so a caller
  // has to test for it.
  EXPECT_EQ(long_pick(21, 99).strike, nullptr);
  EXPECT_EQ(short_pick(10).strike, nullptr);
  EXPECT_EQ(short_pick(0).strike, nullptr);
}

TEST(AiRules, SpecialsArePacedAndTheStunnedGuardWanes) {
  // The first argument must reach five times the second: 9 is too few for 2, and 10 is enough.
  EXPECT_TRUE(special_paced(0, 0));
  EXPECT_FALSE(special_paced(4, 1));
  EXPECT_TRUE(special_paced(5, 1));
  EXPECT_FALSE(special_paced(9, 2));
  EXPECT_TRUE(special_paced(10, 2));
  // Either argument alone can end the full guard. The first still allows it at 800 and ends it at
  // 801.
  EXPECT_TRUE(full_guard(800, 0));
  EXPECT_FALSE(full_guard(801, 0));
  EXPECT_TRUE(full_guard(0, 800));
  EXPECT_FALSE(full_guard(0, 900));
}

TEST(AiRules, RandomMovesCoverAllTwentyFour) {
  std::map<RandomMove, int> count;
  // These three kinds take 17 of the 24 numbers; the other seven include 16 and 20, checked below.
  for (int m = 1; m <= 24; ++m) ++count[random_move(m)];
  EXPECT_EQ(count[RandomMove::escape], 6);
  EXPECT_EQ(count[RandomMove::defensive], 3);
  EXPECT_EQ(count[RandomMove::forward_block_defensive], 8);
  EXPECT_EQ(random_move(20), RandomMove::back_off);
  EXPECT_EQ(random_move(16), RandomMove::forward_block);
}

}  // namespace
}  // namespace zub
