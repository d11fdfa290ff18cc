#include "fightflow/opponent_scaling.h"

#include <gtest/gtest.h>

#include "fight/moves.h"
#include "fighter/fighter_stats.h"

namespace zub {
namespace {

const Attributes kTemplate{200, 150, 150, 150, 150};  // sums to 800

TEST(OpponentScaling, CareerStagesReachTheirTargets) {
  struct Case {
    int stage;
    float total, multiplicator;
  };
  for (Case c :
       {Case{0, 420, 1}, {4, 880.8f, 1}, {9, 9.8f * 96 + 420, 1.1f}, {129, 129.8f * 96 + 420, 1.1f}}) {
    ScaledOpponent s = scale_opponent(kTemplate, {.game_mode = "Career", .career_stage = c.stage});
    EXPECT_NEAR(s.attributes.sum(), c.total, 0.05f) << c.stage;
    EXPECT_FLOAT_EQ(s.OverallMultiplicator, c.multiplicator) << c.stage;
    EXPECT_NEAR(s.attributes.Health / s.attributes.Speed, 200.0f / 150, 1e-4f);  // the build keeps its shape
  }
  // Stage 129 with the milestone would pass the cap: the strength is held at it.
  Attributes strong = scale_opponent(kTemplate, {.game_mode = "Career", .career_stage = 129}).attributes;
  EXPECT_FLOAT_EQ(computer_values(strong, 1.1f).total_strength, kMaxOpponentStrength);
}

TEST(OpponentScaling, ChallengesAndTournamentsFollowThePlayer) {
  ScaledOpponent ch =
      scale_opponent(kTemplate, {.game_mode = "MW_Challenge", .challenge_stage = 3, .player_strength = 1000});
  EXPECT_NEAR(ch.attributes.sum(), 1150, 0.01f);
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

TEST(OpponentScaling, FightValuesFromAttributes) {
  ComputerValues v = computer_values({1000, 2000, 1000, 2000, 1000}, 1.1f);
  EXPECT_FLOAT_EQ(v.life, 10000);
  EXPECT_FLOAT_EQ(v.energy, 125);
  float e = 1.1f * ((0.5f + 0.1f + 1000 * 0.25f / 2000) * 0.85f) * 3;
  EXPECT_FLOAT_EQ(v.damage_factor, e);
  EXPECT_FLOAT_EQ(v.block_chance, 55);
  EXPECT_NEAR(v.defence_value, 0.5368f, 1e-4f);
  EXPECT_FLOAT_EQ(computer_values({0, 0, 0, 2500, 0}, 1.1f).defence_value, 0.5f);
  EXPECT_FLOAT_EQ(v.speed, 1.1f);  // never slower than 1.1
  EXPECT_FLOAT_EQ(computer_values({0, 0, 0, 0, 2000}, 1).speed, 1.1f);
  EXPECT_FLOAT_EQ(v.dodge_chance, 35);
  ASSERT_EQ(v.damage_table.size(), 150u);
  float g = 7000 * 1.1f / 7000 + 1;
  EXPECT_FLOAT_EQ(v.damage_table[12], -50 * e);
  EXPECT_FLOAT_EQ(v.damage_table[13], -150 * e * g);
  EXPECT_FLOAT_EQ(v.damage_table[149], -150 * e * g);
  EXPECT_FLOAT_EQ(v.takedown_damage[1], e * g * 500);
}

TEST(OpponentScaling, AppetiteSpecialsAndOnlineLevels) {
  EXPECT_EQ(ground_appetite(10).ground_class, 1);
  EXPECT_EQ(ground_appetite(10).needed_special_punches, 7);
  EXPECT_EQ(ground_appetite(10.5f).ground_class, 2);

  Fighting_Styles style;
  for (int id : {3, 22, 105, 201, 110}) style.Standup_List.push_back(Moves{.Attack_Int = id});
  FighterStats record;
  SpecialMoves s = special_moves(record, &style);
  EXPECT_EQ(s.punches, (std::vector<int>{105, 110}));
  EXPECT_EQ(s.kicks, (std::vector<int>{3, 22}));
  record.Avaible_Store = true;
  record.SuperPunchesList = {117};
  EXPECT_EQ(special_moves(record, &style).punches, (std::vector<int>{117}));
  EXPECT_TRUE(special_moves(record, &style).kicks.empty());

  EXPECT_FALSE(online_level(0));
  EXPECT_FALSE(online_level(11));
  EXPECT_EQ(online_level(2)->AI_TackleStrength, 2);
  EXPECT_EQ(online_level(10)->Player_On_Ground_Counter, 10);
  EXPECT_GT(online_level(1)->defensive_from, online_level(1)->roll_below);  // level 1 is never defensive
  EXPECT_FLOAT_EQ(online_aggression(0), 0.45f);
}

}  // namespace
}  // namespace zub
