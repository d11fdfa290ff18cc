/*
 * Turns the channel values of a pose into a body frame: each bone's turn, local and world, and
 * each joint's position. Solving runs outward from the root and pelvis through the spine, neck and
 * head to the limbs, then the feet and gloves, because each step reads what its parent bone was
 * given. Arms and legs are found from where the hand or foot should be, with a pole direction
 * choosing the side to which the elbow or knee bends. Blending mixes two solved frames by their
 * turns and lays the joints out again.
 */
#include "body_pose.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

namespace zub::bake {
namespace {

// Returns the fallback for a vector too short to have a direction, where dividing by the length
// would give NaN.
glm::vec3 normal_or(const glm::vec3& v, const glm::vec3& fallback) {
  const float len = glm::length(v);
  return len > 1e-6f ? v / len : fallback;
}

// The rotation that takes the frame of (a, b) onto the frame of (a2, b2); b is kept at right angles to a.
glm::quat frame_rotation(glm::vec3 a, glm::vec3 b, glm::vec3 a2, glm::vec3 b2) {
  auto basis = [](glm::vec3 x, glm::vec3 y) {
    x = glm::normalize(x);
    // When y runs along x nothing is left of it, so an axis well away from x stands in. That axis
    // is not square to x yet, hence the second projection on the next line.
    y = normal_or(y - glm::dot(y, x) * x, glm::abs(x.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0));
    y = glm::normalize(y - glm::dot(y, x) * x);
    return glm::mat3(x, y, glm::cross(x, y));
  };
  // The transpose of an orthonormal basis is its inverse: the product first undoes the old frame,
  // then applies the new one.
  return glm::normalize(glm::quat_cast(basis(a2, b2) * glm::transpose(basis(a, b))));
}

// The parts of the trunk's turn that each spine bone and the neck carry, lowest first.
constexpr float kSpineShare[3] = {0.3f, 0.3f, 0.4f};
// The head bone carries the rest: a head turn of 50 degrees gives the neck 20 and the head 30
// more.
constexpr float kNeckShare = 0.4f;

}  // namespace

// Takes degrees about x, y and z. The rightmost factor acts first, so the order is z, x, then y;
// (0, 90, 0) takes +z to +x.
glm::quat turn(const glm::vec3& d) {
  const glm::vec3 r = glm::radians(d);
  return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
         glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

// Throws for a missing bone, so the casts to size_t elsewhere never see a negative index.
int BodySolver::bone(const char* name) const {
  const int b = rig_.find(name);
  if (b < 0) throw std::runtime_error(fmt::format("the rig has no bone \"{}\"", name));
  return b;
}

BodySolver::BodySolver(const Rig& rig) : rig_(rig) {
  // Rest positions are kept with x mirrored against the rig's, and all the solving happens in this
  // mirrored space.
  for (const Bone& b : rig_.bones) rest_.push_back({-b.position.x, b.position.y, b.position.z});
  pelvis_ = bone("Bip001 Pelvis");
  spine_[0] = bone("Bip001 Spine");
  spine_[1] = bone("Bip001 Spine1");
  spine_[2] = bone("Bip001 Spine2");
  neck_ = bone("Bip001 Neck");
  head_ = bone("Bip001 Head");
  const char* sides[2] = {"L", "R"};
  for (int s = 0; s < 2; ++s) {
    auto b = [&](const char* part) { return bone(fmt::format("Bip001 {} {}", sides[s], part).c_str()); };
    const bool left = s == 0;
    // At rest the arms hang with the forearm forward, so the elbow points back; the knees point forward.
    limbs_[s] = {b("UpperArm"),
                 b("Forearm"),
                 b("Hand"),
                 left ? Channel::l_hand : Channel::r_hand,
                 left ? Channel::l_elbow : Channel::r_elbow,
                 {0, 0, -1}};
    // Arms fill entries 0 and 1, legs 2 and 3; the foot step in solve() relies on this order.
    limbs_[2 + s] = {b("Thigh"),
                     b("Calf"),
                     b("Foot"),
                     left ? Channel::l_foot : Channel::r_foot,
                     left ? Channel::l_knee : Channel::r_knee,
                     {0, 0, 1}};
    hands_[s] = b("Hand");
    feet_[s] = b("Foot");
  }
}

void BodySolver::place_gloves(BodyFrame& f) const {
  for (int s = 0; s < 2; ++s) {
    const size_t hand = static_cast<size_t>(hands_[s]);
    const size_t forearm = static_cast<size_t>(rig_.bones[hand].parent);
    // The glove's point lies 7 cm beyond the wrist, in line with the forearm, so the arm has to be
    // solved first.
    f.glove[s] = f.joint[hand] + normal_or(f.joint[hand] - f.joint[forearm], {0, 0, 1}) * 0.07f;
  }
}

// Weight 0 gives `a` and 1 gives `b`. Turns are mixed and joints rebuilt from them, which keeps
// the bones at their length; averaging joint positions would shorten a limb halfway through a
// swing.
BodyFrame BodySolver::blend(const BodyFrame& a, const BodyFrame& b, float weight) const {
  BodyFrame f = a;
  const size_t p = static_cast<size_t>(pelvis_);
  f.joint[0] = glm::mix(a.joint[0], b.joint[0], weight);
  // The pelvis moves freely instead of hanging at a fixed offset, so its distance from the root is
  // mixed on its own.
  const glm::vec3 pelvis = glm::mix(a.joint[p] - a.joint[0], b.joint[p] - b.joint[0], weight);
  f.local[p] = glm::slerp(a.local[p], b.local[p], weight);
  f.world[p] = f.local[p];
  f.joint[p] = f.joint[0] + pelvis;
  // Parents must stand before their children in the bone list, as place() reads the parent's
  // finished turn and joint.
  for (size_t i = 1; i < rig_.bones.size(); ++i)
    if (i != p) place(static_cast<int>(i), glm::slerp(a.local[i], b.local[i], weight), f);
  place_gloves(f);
  return f;
}

float BodySolver::ankle_height() const { return rest_[static_cast<size_t>(feet_[0])].y; }

// Hangs a bone on its parent at the rest offset, swung by the parent's world turn. The bone needs
// a parent, and that parent must already be placed.
void BodySolver::place(int bone, const glm::quat& local, BodyFrame& f) const {
  const size_t b = static_cast<size_t>(bone);
  const int parent = rig_.bones[b].parent;
  f.local[b] = local;
  const size_t p = static_cast<size_t>(parent);
  f.world[b] = f.world[p] * local;
  f.joint[b] = f.joint[p] + f.world[p] * (rest_[b] - rest_[p]);
}

void BodySolver::solve_limb(const Limb& limb, const PoseValues& pose, BodyFrame& f) const {
  const size_t u = static_cast<size_t>(limb.upper), l = static_cast<size_t>(limb.lower),
               e = static_cast<size_t>(limb.end);
  const size_t parent = static_cast<size_t>(rig_.bones[u].parent);
  // The upper joint follows its parent; then the middle joint is placed in the plane of the pole.
  f.world[u] = f.world[parent];
  f.joint[u] = f.joint[parent] + f.world[parent] * (rest_[u] - rest_[parent]);
  const glm::vec3 s = f.joint[u];
  const glm::vec3 target = pose[static_cast<size_t>(limb.target)];
  const float a = glm::length(rest_[l] - rest_[u]), b = glm::length(rest_[e] - rest_[l]);
  const glm::vec3 dir = normal_or(target - s, {0, -1, 0});
  // Keeps the target within reach, just short of a straight limb and just clear of a fully folded
  // one. With bones of 0.30 and 0.25 m, a target 0.9 m away is cut to about 0.549 m, so the hand
  // stops short in the same direction.
  const float d = std::clamp(glm::length(target - s), std::abs(a - b) + 1e-3f, (a + b) * 0.999f);
  // By the law of cosines, how far along the line to the target the middle joint sits; `height` is
  // its distance from that line. Bones of 0.3 m and a distance of 0.5 m give 0.25 and about 0.166.
  const float along = (a * a - b * b + d * d) / (2 * d);
  const float height = std::sqrt(std::max(0.0f, a * a - along * along));
  const glm::vec3 pole_in = pose[static_cast<size_t>(limb.pole)];
  // Only the part of the pole square to the limb's line can steer the bend. A pole pointing along
  // the line leaves none, and the rest pole takes over.
  const glm::vec3 side = normal_or(pole_in - glm::dot(pole_in, dir) * dir, limb.rest_pole);
  const glm::vec3 middle = s + dir * along + side * height, end = s + dir * d;

  const glm::vec3 rest_upper = rest_[l] - rest_[u], rest_lower = rest_[e] - rest_[l];
  // Matching both the bone's direction and its bending side fixes the twist too; direction alone
  // would leave the bone free to spin about its length.
  const glm::quat upper_world = frame_rotation(rest_upper, limb.rest_pole, middle - s, side);
  const glm::quat lower_world = frame_rotation(rest_lower, limb.rest_pole, end - middle, side);
  f.local[u] = glm::inverse(f.world[parent]) * upper_world;
  f.world[u] = upper_world;
  f.local[l] = glm::inverse(upper_world) * lower_world;
  f.world[l] = lower_world;
  f.joint[l] = middle;
  // The end bone simply continues the lower one. For the hands this is final, while solve() turns
  // the feet again.
  f.local[e] = glm::quat(1, 0, 0, 0);
  f.world[e] = lower_world;
  f.joint[e] = end;
}

BodyFrame BodySolver::solve(const PoseValues& pose) const {
  const size_t n = rig_.bones.size();
  BodyFrame f{std::vector<glm::quat>(n, glm::quat(1, 0, 0, 0)),
              std::vector<glm::vec3>(n),
              std::vector<glm::quat>(n, glm::quat(1, 0, 0, 0)),
              {}};
  f.joint[0] = pose[static_cast<size_t>(Channel::root)];
  const size_t p = static_cast<size_t>(pelvis_);
  f.local[p] = turn(pose[static_cast<size_t>(Channel::pelvis_turn)]);
  f.world[p] = f.local[p];
  // The pelvis position comes straight from the pose, not as an offset from the root.
  f.joint[p] = pose[static_cast<size_t>(Channel::pelvis)];
  const glm::quat chest = turn(pose[static_cast<size_t>(Channel::chest)]);
  const glm::quat head = turn(pose[static_cast<size_t>(Channel::head)]);
  const glm::quat identity(1, 0, 0, 0);
  // The three shares add up to 1: a chest turn of 50 degrees is split into 15, 15 and 20, and the
  // top spine bone ends at the full turn.
  for (int i = 0; i < 3; ++i) place(spine_[i], glm::slerp(identity, chest, kSpineShare[i]), f);
  place(neck_, glm::slerp(identity, head, kNeckShare), f);
  place(head_, glm::slerp(identity, head, 1 - kNeckShare), f);
  for (const Limb& limb : limbs_) {
    const int clavicle = rig_.bones[static_cast<size_t>(limb.upper)].parent;
    // The arms hang from a bone between spine and upper arm, which must be placed before the limb
    // reads it. The legs hang from the pelvis, which is already set.
    if (clavicle != pelvis_) place(clavicle, identity, f);
    solve_limb(limb, pose, f);
  }
  for (int s = 0; s < 2; ++s) {
    const size_t foot = static_cast<size_t>(feet_[s]);
    const size_t calf = static_cast<size_t>(rig_.bones[foot].parent);
    const Limb& leg = limbs_[2 + s];
    // A foot on the canvas lies flat, pointing where its knee points; raised, it follows the shin.
    glm::vec3 knee = pose[static_cast<size_t>(leg.pole)];
    // Dropping the height keeps the foot level, so the knee decides only which way it points.
    knee.y = 0;
    const glm::quat flat = frame_rotation({0, 0, 1}, {0, 1, 0}, normal_or(knee, {0, 0, 1}), {0, 1, 0});
    // Measures the ankle above its resting height: 0 at rest, 0.5 at 10 cm, 1 from 20 cm up, where
    // the foot follows the shin completely.
    const float lifted = std::clamp((f.joint[foot].y - f.joint[0].y - ankle_height()) / 0.2f, 0.0f, 1.0f);
    f.world[foot] = glm::slerp(flat, f.world[calf], lifted);
    f.local[foot] = glm::inverse(f.world[calf]) * f.world[foot];
    // The foot's turn has just changed, so the bones hanging from it are laid out again from the
    // new one.
    for (size_t b = 0; b < n; ++b)
      if (rig_.bones[b].parent == static_cast<int>(foot)) place(static_cast<int>(b), identity, f);
  }
  place_gloves(f);
  return f;
}

}  // namespace zub::bake
