// The training props move with the fighter's clip and loop with it: no jump where a pass starts again.
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "training_props.h"

namespace zub::bake::training {
namespace {

constexpr float kPass = 2.4f;

TEST(TrainingProps, BagSwingsFromEachBlowAndLoopsWithoutASeam) {
  const Impact blows[] = {{0.25f, 0.5f, false}, {0.86f, 0.9f, true}, {2.3f, 1.6f, false}};
  EXPECT_GT(bag_swing(blows, kPass, 0.5f).x, 0) << "a straight blow pushes it away";
  EXPECT_GT(bag_swing(blows, kPass, 1.0f).y, 0) << "a hook pushes it sideways";
  // The last blow of a pass still swings the bag at the start of the next.
  const glm::vec2 end = bag_swing(blows, kPass, kPass - 1e-4f), start = bag_swing(blows, kPass, 0);
  EXPECT_NEAR(end.x, start.x, 1e-3f);
  EXPECT_NEAR(end.y, start.y, 1e-3f);
  EXPECT_NE(start.x, 0);
}

TEST(TrainingProps, RopeIsUnderTheFeetAtEachHopAndTurnsOnRoundTheLoop) {
  const float under[] = {0.15f, 0.45f, 0.75f};
  EXPECT_NEAR(rope_turn(under, 0.9f, 0.15f), 0, 1e-5f);
  EXPECT_NEAR(rope_turn(under, 0.9f, 0.45f), 1, 1e-5f);
  EXPECT_NEAR(rope_turn(under, 0.9f, 0.60f), 1.5f, 1e-5f);
  // Before the first and after the last it turns between the last of one pass and the first of the next.
  EXPECT_NEAR(rope_turn(under, 0.9f, 0.0f), -0.5f, 1e-5f);
  EXPECT_NEAR(rope_turn(under, 0.9f, 0.9f), 2.5f, 1e-5f);
  EXPECT_EQ(rope_turn({}, 0.9f, 0.3f), 0);
}

TEST(TrainingProps, RopeHangsBetweenTheHandsAndTurnsRoundThem) {
  const glm::vec3 left{-0.3f, 1, 0.1f}, right{0.3f, 1, 0.1f};
  const auto down = rope_line(left, right, 0, 1, 9), behind = rope_line(left, right, 0.25f, 1, 9);
  EXPECT_EQ(down.front(), left);
  EXPECT_EQ(down.back(), right);
  EXPECT_NEAR(down[4].y, 0, 1e-5f) << "the middle reaches the floor under him";
  EXPECT_NEAR(behind[4].z, 0.1f - 1, 1e-5f) << "a quarter turn on it is behind him";
  EXPECT_NEAR(behind[4].y, 1, 1e-5f);
}

}  // namespace
}  // namespace zub::bake::training
