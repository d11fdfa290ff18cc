// The opponent's numbers on the versus screen: the worked bounds, the matched factors, and the online
// spread's cap and floor.
#include <gtest/gtest.h>

#include <cmath>

#include "fighter/attribute_labels.h"
#include "platform/random.h"
#include "versus/opponent_scaling.h"

namespace zub {
namespace {

FighterStats record(float h, float st, float p, float d, float sp) {
  FighterStats r;
  r.Health = h;
  r.Stamina = st;
  r.Power = p;
  r.Defense = d;
  r.Speed = sp;
  return r;
}

TEST(OpponentScaling, OnlineBoundsFollowTheClassAndEvent) {
  struct Case {
    float s;
    int k, e;
    float upper, lower;
  };
  for (const Case& c : {Case{1000, 0, 3, 1180, 1096.67f}, Case{1000, 0, 1, 1060, 810},
                        Case{1000, 2, 10, 4133.33f, 4108.33f}, Case{600, 1, 5, 1800, 1770},
                        Case{1000, 0, 0, 1000, 1000}, Case{1000, -1, 3, 1000 + (500 - 1000) / 2.5f, 400}}) {
    const OnlineBounds b = online_bounds(c.s, c.k, c.e);
    EXPECT_NEAR(b.upper, c.upper, 0.01f) << c.k << " " << c.e;
    EXPECT_NEAR(b.lower, c.lower, 0.01f) << c.k << " " << c.e;
  }
}

TEST(OpponentScaling, ChallengeAndTournamentMatchPlayerOnesTotalAndGrowByTheStep) {
  EXPECT_FLOAT_EQ(challenge_factor(900, 600, 0) * 600, 900);
  EXPECT_FLOAT_EQ(challenge_factor(900, 600, 10) * 600, 1350);
  EXPECT_FLOAT_EQ(tournament_factor(1000, 1000, 3, 5), 1.45f);
  EXPECT_FLOAT_EQ(tournament_factor(1000, 1000, 3, 0), 1.3f);
  EXPECT_FLOAT_EQ(challenge_factor(900, 0, 2), 1.1f);  // a record without strength keeps his own
  FighterStats r = record(100, 200, 300, 100, 300);
  EXPECT_FLOAT_EQ(boosted_total(r, 10), 1100);
  scale_attributes(r, challenge_factor(1100, total_strength(r), 0));
  EXPECT_FLOAT_EQ(total_strength(r), 1100);
}

TEST(OpponentScaling, TheOnlineSpreadCapsHoldsAtTheCapAndFloors) {
  // Weights at the factor and nothing near the cap: every attribute takes the factor.
  FighterStats even = record(100, 200, 300, 400, 500);
  spread_online(even, 1.5f * total_strength(even), {1.5f, 1.5f, 1.5f, 1.5f, 1.5f});
  EXPECT_FLOAT_EQ(even.Health, 150);
  EXPECT_FLOAT_EQ(even.Defense, 600);
  EXPECT_FLOAT_EQ(even.Speed, 750);
  // One attribute the factor would lift over the cap is held at it, and its heavy weight pulls the
  // others down to the floor.
  FighterStats r = record(1500, 100, 100, 20, 100);
  spread_online(r, 1.5f * total_strength(r), {1.5f, 1.5f, 1.5f, 1.5f, 1.5f});
  EXPECT_FLOAT_EQ(r.Health, 2000);
  for (float v : {r.Stamina, r.Power, r.Defense, r.Speed}) EXPECT_FLOAT_EQ(v, 100);
  // Exactly at the cap: neither capped nor scaled.
  FighterStats at = record(1000, 100, 100, 100, 100);
  spread_online(at, 2 * total_strength(at), {2, 2, 2, 2, 2});
  EXPECT_FLOAT_EQ(at.Health, 1000);
}

TEST(OpponentScaling, TheOnlineTargetStaysInItsRangeWhateverTheDraw) {
  Random random(7);
  for (int e = 0; e < 12; ++e)
    for (int k : {-1, 0, 3, 9}) {
      FighterStats r = record(100, 100, 100, 100, 100);
      scale_online(r, k, e, random);
      for (float v : {r.Health, r.Stamina, r.Power, r.Defense, r.Speed}) {
        EXPECT_GE(v, 100) << k << " " << e;
        EXPECT_TRUE(std::isfinite(v)) << k << " " << e;
      }
    }
}

}  // namespace
}  // namespace zub
