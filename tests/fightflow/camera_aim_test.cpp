// Where the fight camera stands and looks.
#include <gtest/gtest.h>

#include "fightflow/camera_script.h"

namespace zub {
namespace {

// The player at the centre facing +x, the opponent in front of him.
CameraAim aim(float apart, glm::vec3 camera = {0, 2, 0}, float angle = 75, bool ground = false,
              bool hurt1 = false, bool hurt2 = false) {
  return camera_aim({0, 1, 0}, {1, 0, 0}, {apart, 1, 0}, camera, angle, ground, hurt1, hurt2);
}

float horizontal(const CameraAim& a, float apart) {
  return glm::length(glm::vec2(a.spot.x - apart / 2, a.spot.z));
}

TEST(CameraAim, KeepsBetweenItsNearestAndFarthestDistance) {
  EXPECT_NEAR(horizontal(aim(1), 1), kCameraNearest, 1e-4);
  EXPECT_NEAR(horizontal(aim(3), 3), 3, 1e-4);
  EXPECT_NEAR(horizontal(aim(6), 6), kCameraFarthest, 1e-4);
}

TEST(CameraAim, RisesOverTheRopesWhenItStandsOutside) {
  const CameraAim in = aim(1, {4.0f, 2, 0}), out = aim(1, {4.2f, 2, 0});
  EXPECT_TRUE(in.inside);
  EXPECT_FALSE(out.inside);
  EXPECT_FLOAT_EQ(in.spot.y, 1 + kInsideHeight);
  EXPECT_FLOAT_EQ(out.spot.y, 1 + kOutsideHeight);
  EXPECT_FLOAT_EQ(out.look.y, 1 + kOutsideHeight / kOutsideLook);
}

TEST(CameraAim, TurnsToFixedAnglesForAHurtFighterUnlessOnTheGround) {
  // Straight behind the player is -x; the side angle turns that about the vertical.
  const glm::vec3 behind = glm::normalize(yaw({-1, 0, 0}, -75));
  const glm::vec3 mid{0.5f, 1, 0};
  auto direction = [&](const CameraAim& a) { return glm::normalize((a.spot - mid) * glm::vec3(1, 0, 1)); };
  EXPECT_NEAR(glm::dot(direction(aim(1)), behind), 1, 1e-5);
  EXPECT_NEAR(glm::dot(direction(aim(1, {0, 2, 0}, 75, false, true, true)), behind), 1, 1e-5);
  EXPECT_NEAR(glm::dot(direction(aim(1, {0, 2, 0}, 75, false, true)), glm::normalize(yaw({-1, 0, 0}, -70))),
              1, 1e-5);
  EXPECT_NEAR(
      glm::dot(direction(aim(1, {0, 2, 0}, 75, false, false, true)), glm::normalize(yaw({-1, 0, 0}, -110))),
      1, 1e-5);
}

TEST(CameraAim, SeesTheGroundFromTheSideOfTheFightersOnTheCamerasSide) {
  // The fighters lie along x: the ground view stands across that line, on whichever side the camera
  // already is, whatever way the player faces, and looks down at the mat.
  const glm::vec3 mid{0.5f, 1, 0};
  for (const glm::vec3 forward : {glm::vec3(1, 0, 0), glm::vec3(-1, 0, 0)})
    for (const float side : {1.0f, -1.0f}) {
      const CameraAim a = camera_aim({0, 1, 0}, forward, {1, 1, 0}, {0.3f, 2, side}, 75, true, true, false);
      const glm::vec3 d = glm::normalize((a.spot - mid) * glm::vec3(1, 0, 1));
      EXPECT_NEAR(glm::dot(d, glm::vec3(0, 0, side)), 1, 1e-5) << forward.x << " " << side;
      EXPECT_FLOAT_EQ(a.look.y, 1 + kGroundLook);
    }
}

TEST(CameraAim, PlusNinetyDegreesOfYawTurnsForwardIntoRight) {
  const glm::vec3 r = yaw({0, 0, 1}, 90);
  EXPECT_NEAR(r.x, 1, 1e-6);
  EXPECT_NEAR(r.z, 0, 1e-6);
}

}  // namespace
}  // namespace zub
