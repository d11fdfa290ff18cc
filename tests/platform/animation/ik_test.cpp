// Two-bone reach and aiming, on a chain of objects.
#include <gtest/gtest.h>

#include "platform/animation/ik.h"
#include "platform/scene/scene.h"

namespace zub {
namespace {

// Upper stays at the origin, so a target's position is also its direction from the shoulder. The
// two bones are about 0.502 long each and reach about 1.005 together, which puts the target at
// distance 3 out of reach.
TEST(Ik, TwoBonesReachTheTargetAndBendTowardThePole) {
  struct Case {
    glm::vec3 target, pole;
    bool reachable;
  } cases[] = {
      {{0, -0.7f, 0.3f}, {0, -0.5f, 1}, true},
      {{0.4f, -0.4f, 0}, {1, 0, 0}, true},
      {{0, -0.2f, 0.1f}, {0, 0, 1}, true},  // folded tight
      {{0, -3, 0}, {0, 0, 1}, false},
  };
  for (const Case& c : cases) {
    Scene scene("Ik");
    // A straight arm hanging down, already bent a little forward.
    Object* upper = scene.create("Upper");
    Object* lower = scene.create("Lower", upper);
    lower->set_local_position({0, -0.5f, 0.05f});
    Object* hand = scene.create("Hand", lower);
    hand->set_local_position({0, -0.5f, -0.05f});
    reach(*upper, *lower, *hand, c.target, c.pole);
    if (c.reachable) {
      EXPECT_LT(glm::length(hand->position() - c.target), 1e-3f)
          << c.target.x << " " << c.target.y << " " << c.target.z;
      const glm::vec3 line = glm::normalize(c.target);
      // Taking away the part along the line to the target leaves how far the elbow sticks out
      // sideways. The pole is treated the same way, and a positive dot product means both lie on
      // the same side.
      const glm::vec3 elbow = lower->position() - line * glm::dot(lower->position(), line);
      const glm::vec3 pole = c.pole - line * glm::dot(c.pole, line);
      EXPECT_GT(glm::dot(elbow, pole), 0) << "the elbow points at the pole";
    } else {
      // A cosine of 0.999 allows about 2.6 degrees off the straight line down.
      EXPECT_GT(glm::dot(glm::normalize(hand->position()), glm::vec3(0, -1, 0)), 0.999f)
          << "out of reach, it points";
    }
    EXPECT_NEAR(glm::length(lower->position() - upper->position()), glm::length(glm::vec3(0, -0.5f, 0.05f)),
                1e-4)
        << "bones keep their lengths";
  }
}

TEST(Ik, AimingTurnsByTheWeightAndNoFurtherThanTheLimit) {
  const glm::vec3 forward(0, 0, 1), right(1, 0, 0);
  // The full turn is 90 degrees, so a weight of 0.5 gives 45, and below a limit of 30 cuts the
  // full weight short.
  EXPECT_NEAR(glm::degrees(glm::angle(aim_rotation(forward, right, 0.5f, 180))), 45, 1e-3);
  EXPECT_NEAR(glm::degrees(glm::angle(aim_rotation(forward, right, 1, 30))), 30, 1e-3);
  // Opposite directions have a zero cross product and so give no axis; one must still be chosen
  // for the half turn.
  EXPECT_NEAR(glm::degrees(glm::angle(aim_rotation(forward, -forward, 1, 180))), 180, 1e-2)
      << "opposite still turns";
}

}  // namespace
}  // namespace zub
