/*
 * Feeds one template of total strength 800 through scale_opponent under different fight settings
 * and checks the total that comes out. Career derives the total from the stage number, challenges
 * and tournaments derive it from the player's strength, a quick fight keeps the template and an
 * online fight takes the attributes it is handed. The tests share nothing but the constant
 * template, so their order does not matter.
 */
#include "fightflow/opponent_scaling.h"

#include <gtest/gtest.h>

namespace zub {
namespace {

const Attributes kTemplate{200, 150, 150, 150, 150};  // sums to 800

TEST(OpponentScaling, CareerStagesReachTheirTargets) {
  struct Case {
    int stage;
    float total, multiplicator;
  };
  // Past stage 0 the expected total is (stage + 0.8) * 96 + 420: stage 4 gives 4.8 * 96 + 420 =
  // 880.8. Stage 0 is a case of its own with a flat 420, where the formula would give 496.8.
  for (Case c :
       {Case{0, 420, 1}, {4, 880.8f, 1}, {9, 9.8f * 96 + 420, 1.1f}, {129, 129.8f * 96 + 420, 1.1f}}) {
    ScaledOpponent s = scale_opponent(kTemplate, {.game_mode = "Career", .career_stage = c.stage});
    EXPECT_NEAR(s.attributes.sum(), c.total, 0.05f) << c.stage;
    EXPECT_FLOAT_EQ(s.OverallMultiplicator, c.multiplicator) << c.stage;
    EXPECT_NEAR(s.attributes.Health / s.attributes.Speed, 200.0f / 150, 1e-4f);  // the build keeps its shape
  }
  // A template of no strength cannot be scaled and stays as it is.
  EXPECT_FLOAT_EQ(scale_opponent({}, {.game_mode = "Career", .career_stage = 4}).attributes.sum(), 0);
}

TEST(OpponentScaling, ChallengesAndTournamentsFollowThePlayer) {
  ScaledOpponent ch =
      scale_opponent(kTemplate, {.game_mode = "MW_Challenge", .challenge_stage = 3, .player_strength = 1000});
  EXPECT_NEAR(ch.attributes.sum(), 1150, 0.01f);
  // The factor 1.68 is made of 1.4 and four rounds of 7 hundredths, 0.28.
  ScaledOpponent t = scale_opponent(kTemplate, {.game_mode = "HW_Tournament",
                                                .tournament_round = 4,
                                                .tournament_strength = 7,
                                                .player_strength = 800});
  // The draw counts hundredths a round, as the versus screen showed it.
  EXPECT_NEAR(t.attributes.sum(), 800 * 1.68f, 0.01f);
  Attributes online{1, 2, 3, 4, 5};
  ScaledOpponent quick = scale_opponent(kTemplate, {.game_mode = "QuickFight"});
  EXPECT_FLOAT_EQ(quick.attributes.sum(), 800);
  EXPECT_FLOAT_EQ(
      scale_opponent(kTemplate, {.game_mode = "Multiplayer", .online = true, .online_attributes = online})
          .attributes.Speed,
      5);
}

TEST(OpponentScaling, OnlineLevels) {
  // Levels run from 1 to 10; a number on either side gives an empty result, so callers must test
  // it before reading a field.
  EXPECT_FALSE(online_level(0));
  EXPECT_FALSE(online_level(11));
  EXPECT_EQ(online_level(2)->AI_TackleStrength, 2);
  EXPECT_EQ(online_level(10)->Player_On_Ground_Counter, 10);
  EXPECT_GT(online_level(1)->defensive_from, online_level(1)->roll_below);  // level 1 is never defensive
  EXPECT_FLOAT_EQ(online_aggression(0), 0.45f);
}

}  // namespace
}  // namespace zub
