// Sampling, blending and the passing of events: the pure functions under the animator.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/animation/sampling.h"

namespace zub {
namespace {

// Keys sit at times 0, 1 and 3, so t = 2 is halfway through the second stretch and gives (2, 2,
// 0). Times before the first key or after the last take that key's value, and nothing is
// extrapolated.
TEST(Sampling, KeysAreLinearAndHeldAtBothEnds) {
  Keys<glm::vec3> keys{{0.0f, 1.0f, 3.0f}, {glm::vec3(0), glm::vec3(2, 0, 0), glm::vec3(2, 4, 0)}};
  struct Case {
    float t;
    glm::vec3 want;
  } cases[] = {{-1, {0, 0, 0}}, {0.5f, {1, 0, 0}}, {2, {2, 2, 0}}, {3, {2, 4, 0}}, {9, {2, 4, 0}}};
  for (const Case& c : cases) EXPECT_EQ(sample(keys, c.t, {}), c.want) << "t = " << c.t;
  EXPECT_EQ(sample(Keys<glm::vec3>{}, 1, glm::vec3(7)), glm::vec3(7)) << "no keys: the fallback";
}

TEST(Sampling, RotationsTakeTheShorterArc) {
  // The two turns are 170 and -170 degrees about the same axis, 20 degrees apart by way of 180.
  // Halfway along the shorter arc is therefore 180 degrees, while the long way round would pass
  // through no turn at all.
  const glm::quat a = glm::angleAxis(glm::radians(170.0f), glm::vec3(0, 1, 0));
  // The same rotation as -190 degrees, stored on the other hemisphere.
  const glm::quat b = -glm::angleAxis(glm::radians(-170.0f), glm::vec3(0, 1, 0));
  Keys<glm::quat> keys{{0, 1}, {a, b}};
  const glm::quat half = sample(keys, 0.5f, {});
  // A quaternion and its negative are the same rotation, so the absolute value of the dot product
  // is compared with 1.
  EXPECT_NEAR(std::abs(glm::dot(half, glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0)))), 1, 1e-4);
}

TEST(Sampling, BlendWeights1D) {
  const std::vector<float> thresholds{0, 0.5f, 1};
  struct Case {
    float p;
    std::vector<float> want;
  } cases[] = {
      {-1, {1, 0, 0}}, {0.25f, {0.5f, 0.5f, 0}}, {0.5f, {0, 1, 0}}, {0.9f, {0, 0.2f, 0.8f}}, {2, {0, 0, 1}}};
  // The weights of the two neighbouring thresholds sum to 1. For p = 0.9 between 0.5 and 1, the
  // upper child gets 0.4 / 0.5 = 0.8 and the middle one 0.2. Outside the range the end child takes
  // everything.
  for (const Case& c : cases) {
    std::vector<float> out(3);
    blend_weights_1d(thresholds, c.p, out);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(out[i], c.want[i], 1e-5) << "p = " << c.p << ", child " << i;
  }
}

TEST(Sampling, OverrideFadesToWhatIsBelowWhereTheLayerKeysNothing) {
  BoneTrack track{"b", {{0}, {glm::vec3(1, 0, 0)}}, {}, {}};
  std::vector<Transform> pose(1);
  pose[0].translation = {0, 5, 0};
  std::vector<BoneSum> sums(1);
  // A fade, 30% into a state that keys the bone and 70% into one that keys nothing.
  add_track(sums[0], track, 0, 0.3f, false);
  // The sum holds a weight of only 0.3, so the remaining 0.7 comes from the pose below: x = 0.3 *
  // 1 and y = 0.7 * 5 = 3.5.
  apply_override(pose, sums, {}, 1);
  EXPECT_NEAR(pose[0].translation.x, 0.3f, 1e-5);
  EXPECT_NEAR(pose[0].translation.y, 3.5f, 1e-5);
  EXPECT_EQ(pose[0].rotation, glm::quat(1, 0, 0, 0)) << "an unkeyed channel is left alone";
}

TEST(Sampling, AdditiveAddsTheChangeSinceTheFirstKey) {
  const glm::quat turn = glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 1, 0));
  BoneTrack track{
      "b", {{0, 1}, {glm::vec3(1, 0, 0), glm::vec3(1, 2, 0)}}, {{0, 1}, {glm::quat(1, 0, 0, 0), turn}}, {}};
  std::vector<Transform> pose(1);
  pose[0].translation = {5, 0, 0};
  pose[0].rotation = glm::angleAxis(glm::radians(10.0f), glm::vec3(0, 1, 0));
  std::vector<BoneSum> sums(1);
  add_track(sums[0], track, 1, 1, true);
  // At time 1 the track has moved by (0, 2, 0) and turned by 30 degrees since its first key. At
  // half weight that adds 1 to y and 15 degrees to the 10 already there, and the first key's own x
  // of 1 adds nothing.
  apply_additive(pose, sums, {}, 0.5f);
  EXPECT_NEAR(pose[0].translation.x, 5, 1e-5);
  EXPECT_NEAR(pose[0].translation.y, 1, 1e-5);
  EXPECT_NEAR(glm::degrees(glm::angle(pose[0].rotation)), 25, 0.1);
}

TEST(Sampling, EventsArePassedOnceHoweverLongTheStep) {
  Clip clip;
  clip.duration = 1;
  clip.events = {{0, "Start"}, {0.5f, "Middle"}, {1, "End"}};
  // An event lying exactly on from counts only with include_from. A clip's first step needs that
  // to pass an event at 0, and later steps must leave it out or an event on the border of two
  // steps would be passed twice.
  struct Case {
    float from, to;
    bool loop, include_from;
    std::vector<std::string> want;
  } cases[] = {
      {0, 0.2f, false, true, {"Start"}},
      {0, 0.2f, false, false, {}},
      {0.4f, 0.6f, false, false, {"Middle"}},
      {0.4f, 5, false, false, {"Middle", "End"}},
      {1, 1.5f, false, false, {}},                  // held at its end: nothing more
      {0.9f, 1.2f, true, false, {"End", "Start"}},  // one pass ends as the next begins
      {0.6f, 2.9f, true, false, {"Start", "Middle", "End"}},
      {1.4f, 1.6f, true, false, {"Middle"}},
  };
  // A looping step from 0.6 to 2.9 crosses each event twice, yet each is listed once, in clip
  // order. The shorter step from 0.9 to 1.2 lists them in the order they are crossed, so End comes
  // before Start.
  for (const Case& c : cases) {
    std::vector<const ClipEvent*> passed;
    passed_events(clip, c.from, c.to, c.loop, c.include_from, passed);
    std::vector<std::string> names;
    for (auto* e : passed) names.push_back(e->function);
    EXPECT_EQ(names, c.want) << c.from << " to " << c.to << (c.loop ? " looping" : "");
  }
}

}  // namespace
}  // namespace zub
