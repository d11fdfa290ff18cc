/*
 * Computes rotations that aim one direction at another or bend a two-bone chain to a target, then
 * applies them to scene objects. aim_rotation is the base: aim_bone uses it directly, and
 * solve_two_bone uses it for both the swing toward the target and the twist toward the pole. The
 * solver works on positions alone and returns world-space rotations; reach reads the bones, calls
 * it and writes the result back.
 */
#include "platform/animation/ik.h"

#include <glm/gtx/quaternion.hpp>

#include <algorithm>
#include <cmath>

#include "platform/scene/object.h"

namespace zub {
namespace {

float angle_between(const glm::vec3& a, const glm::vec3& b) {
  // Rounding can push the dot product of two unit vectors slightly past 1, where acos gives NaN.
  return std::acos(std::clamp(glm::dot(a, b), -1.0f, 1.0f));
}

glm::vec3 safe_normal(const glm::vec3& v, const glm::vec3& fallback) {
  const float len = glm::length(v);
  return len > 1e-6f ? v / len : fallback;
}

// Any axis at right angles to v.
glm::vec3 perpendicular(const glm::vec3& v) {
  // Crossing with an axis nearly parallel to v would give almost zero length, so a v close to x is
  // crossed with y instead.
  const glm::vec3 other = std::abs(v.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
  return glm::normalize(glm::cross(v, other));
}

}  // namespace

glm::quat aim_rotation(const glm::vec3& from, const glm::vec3& to, float weight, float max_angle) {
  const float angle = angle_between(from, to);
  if (angle < 1e-5f || weight <= 0) return {1, 0, 0, 0};
  glm::vec3 axis = glm::cross(from, to);
  // Opposite directions have a zero cross product but still need a half turn, so any perpendicular
  // axis serves.
  axis = glm::length(axis) > 1e-6f ? glm::normalize(axis) : perpendicular(from);
  // The weight applies before the limit: 90 degrees at weight 0.5 asks for 45, and a max_angle of
  // 30 then cuts it to 30.
  const float turn = std::min(angle * std::clamp(weight, 0.0f, 1.0f), glm::radians(max_angle));
  return glm::angleAxis(turn, axis);
}

TwoBoneRotations solve_two_bone(const glm::vec3& upper, const glm::vec3& middle, const glm::vec3& end,
                                const glm::vec3& target, const glm::vec3& pole, float weight) {
  const float a = glm::length(middle - upper);
  const float b = glm::length(end - middle);
  // Keeps the distance just inside what the two bones can form, so the triangle never becomes
  // flat. With both lengths 1, a target 3 away gives 1.9998.
  const float reach = std::clamp(glm::length(target - upper), std::abs(a - b) + 1e-4f, (a + b) * 0.9999f);
  const glm::vec3 to_end = safe_normal(end - upper, {0, 0, 1});
  // Bend the middle joint in the chain's own plane (or the pole's, when the chain is straight).
  glm::vec3 axis = glm::cross(middle - upper, end - middle);
  if (glm::length(axis) < 1e-6f) axis = glm::cross(to_end, pole - upper);
  axis = safe_normal(axis, perpendicular(to_end));
  const float now = angle_between(safe_normal(upper - middle, -to_end), safe_normal(end - middle, to_end));
  // The law of cosines gives the angle at the middle joint. With both lengths 1 and a reach of 1
  // it is acos(0.5), or 60 degrees.
  const float wanted = std::acos(std::clamp((a * a + b * b - reach * reach) / (2 * a * b), -1.0f, 1.0f));
  // Of the two senses about the axis, the one that gives the wanted reach.
  glm::quat bend = glm::angleAxis(wanted - now, axis);
  const glm::quat other = glm::angleAxis(now - wanted, axis);
  auto reach_of = [&](const glm::quat& q) { return glm::length(middle + q * (end - middle) - upper); };
  if (std::abs(reach_of(other) - reach) < std::abs(reach_of(bend) - reach)) bend = other;
  const glm::vec3 bent_end = middle + bend * (end - middle);

  // Swing the whole chain onto the target, then twist it about that line so the middle faces the pole.
  const glm::vec3 to_target = safe_normal(target - upper, to_end);
  const glm::quat swing = aim_rotation(safe_normal(bent_end - upper, to_end), to_target, 1, 180);
  const glm::vec3 mid_dir = swing * (middle - upper);
  const glm::vec3 pole_dir = pole - upper;
  // Only the parts at right angles to the target line matter for the twist. If either vanishes,
  // because the chain is straight or the pole lies on the line, there is no direction to turn to
  // and the twist stays identity.
  const glm::vec3 m = mid_dir - to_target * glm::dot(mid_dir, to_target);
  const glm::vec3 p = pole_dir - to_target * glm::dot(pole_dir, to_target);
  glm::quat twist{1, 0, 0, 0};
  if (glm::length(m) > 1e-6f && glm::length(p) > 1e-6f)
    twist = aim_rotation(glm::normalize(m), glm::normalize(p), 1, 180);

  const glm::quat chain = twist * swing;
  TwoBoneRotations r;
  r.upper = glm::slerp(glm::quat(1, 0, 0, 0), chain, weight);
  // The rightmost factor acts first: the lower bone bends at the joint, then follows the swing and
  // twist of the whole chain.
  r.lower = glm::slerp(glm::quat(1, 0, 0, 0), chain * bend, weight);
  return r;
}

void aim_bone(Object& bone, const glm::vec3& local_forward, const glm::vec3& target, float weight,
              float max_angle) {
  const glm::vec3 forward = bone.rotation() * local_forward;
  const glm::vec3 to = target - bone.position();
  if (glm::length(to) < 1e-5f) return;
  bone.set_rotation(aim_rotation(glm::normalize(forward), glm::normalize(to), weight, max_angle) *
                    bone.rotation());
}

void reach(Object& upper, Object& lower, const Object& end, const glm::vec3& target, const glm::vec3& pole,
           float weight) {
  const TwoBoneRotations r =
      solve_two_bone(upper.position(), lower.position(), end.position(), target, pole, weight);
  // Read before the upper bone is written, because turning a parent also turns its child; read
  // afterwards, the chain's rotation would be applied to the lower bone twice.
  const glm::quat lower_world = lower.rotation();
  upper.set_rotation(r.upper * upper.rotation());
  lower.set_rotation(r.lower * lower_world);
}

}  // namespace zub
