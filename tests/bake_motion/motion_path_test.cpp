// The way between keys: arcs through passing keys, holds that stay put, mirrors that swap sides, and limbs
// that reach their targets.
#include <gtest/gtest.h>

#include "body_pose.h"
#include "motion_path.h"
#include "rig_fixture.h"

namespace zub::bake {
namespace {

Key key(float t, const PoseValues& v, Ease ease = Ease::in_out) { return {t, v, ease, 0}; }

PoseValues standing() {
  PoseValues p{};
  p[static_cast<size_t>(Channel::pelvis)] = {0, 0.9f, 0};
  p[static_cast<size_t>(Channel::l_hand)] = {-0.1f, 1.5f, 0.3f};
  p[static_cast<size_t>(Channel::l_elbow)] = {-0.3f, -1, 0};
  p[static_cast<size_t>(Channel::r_hand)] = {0.1f, 1.5f, 0.2f};
  p[static_cast<size_t>(Channel::r_elbow)] = {0.3f, -1, 0};
  p[static_cast<size_t>(Channel::l_foot)] = {-0.13f, 0.076f, 0.2f};
  p[static_cast<size_t>(Channel::l_knee)] = {0, 0, 1};
  p[static_cast<size_t>(Channel::r_foot)] = {0.17f, 0.076f, -0.2f};
  p[static_cast<size_t>(Channel::r_knee)] = {0, 0, 1};
  return p;
}

glm::vec3 at(const PoseValues& p, Channel c) { return p[static_cast<size_t>(c)]; }

TEST(MotionPath, PassingKeyBendsThePathAndHoldsStayStill) {
  KeyClip clip;
  PoseValues a = standing(), side = standing(), end = standing();
  side[static_cast<size_t>(Channel::l_hand)] = {-0.4f, 1.55f, 0.45f};
  end[static_cast<size_t>(Channel::l_hand)] = {-0.05f, 1.55f, 0.6f};
  clip.keys = {key(0, a), key(0.1f, side, Ease::linear), key(0.2f, end), key(0.3f, end)};
  clip.duration = 0.3f;
  // On its way in and out of the side key the glove keeps moving outward of the straight line.
  const glm::vec3 from = at(a, Channel::l_hand), to = at(end, Channel::l_hand);
  const glm::vec3 line = glm::normalize(to - from);
  float widest = 0;
  for (float t = 0.1f; t < 0.2f; t += 0.01f) {
    const glm::vec3 p = at(pose_at(clip, t), Channel::l_hand) - from;
    widest = std::max(widest, glm::length(p - glm::dot(p, line) * line));
  }
  EXPECT_GT(widest, 0.1f);
  // Between two equal keys nothing moves, however the keys around them move.
  for (float t = 0.2f; t <= 0.3f; t += 0.02f)
    EXPECT_LT(glm::length(at(pose_at(clip, t), Channel::l_hand) - to), 1e-5f) << t;
}

TEST(MotionPath, MirrorSwapsSidesAndTurns) {
  PoseValues p = standing();
  p[static_cast<size_t>(Channel::chest)] = {10, 20, 5};
  const PoseValues m = mirrored(p);
  EXPECT_EQ(at(m, Channel::r_hand), glm::vec3(0.1f, 1.5f, 0.3f));
  EXPECT_EQ(at(m, Channel::l_foot), glm::vec3(-0.17f, 0.076f, -0.2f));
  EXPECT_EQ(at(m, Channel::chest), glm::vec3(10, -20, -5));
}

TEST(BodySolver, LimbsReachTargetsAndBendTowardTheirPoles) {
  const BodySolver solver(fixture_rig());
  PoseValues p = standing();
  p[static_cast<size_t>(Channel::chest)] = {10, 30, 0};
  const BodyFrame f = solver.solve(p);
  const int hand = solver.bone("Bip001 L Hand"), elbow = solver.bone("Bip001 L Forearm");
  const int foot = solver.bone("Bip001 R Foot"), knee = solver.bone("Bip001 R Calf");
  EXPECT_LT(glm::length(f.joint[static_cast<size_t>(hand)] - at(p, Channel::l_hand)), 1e-3f);
  EXPECT_LT(glm::length(f.joint[static_cast<size_t>(foot)] - at(p, Channel::r_foot)), 1e-3f);
  // The elbow hangs below the hand, the knee sits ahead of the ankle.
  EXPECT_LT(f.joint[static_cast<size_t>(elbow)].y, at(p, Channel::l_hand).y - 0.1f);
  EXPECT_GT(f.joint[static_cast<size_t>(knee)].z, at(p, Channel::r_foot).z);
  // Local rotations rebuild the world: each bone is its parent's world turn times its own.
  const Rig rig = fixture_rig();
  for (size_t b = 1; b < rig.bones.size(); ++b) {
    const glm::quat expect = f.world[static_cast<size_t>(rig.bones[b].parent)] * f.local[b];
    EXPECT_GT(std::abs(glm::dot(expect, f.world[b])), 0.9999f) << rig.bones[b].name;
  }
}

}  // namespace
}  // namespace zub::bake
