/*
 * Bends chains of bones toward a target on top of the pose the animation has left. Start records
 * each chain's reference directions in the space of its first bone's parent, and LateUpdate
 * measures the target's horizontal and vertical angles against them, passes both through
 * bend_angle and eases the stored angles toward the results. The eased angles become one world
 * turn that is shared out over the chain. Start must run first, since a chain length of zero makes
 * LateUpdate skip the chain.
 */
#include "fight/head_look_controller.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/animator.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"

namespace zub {
namespace {

constexpr float kUpResponsiveness = 5;  // the chain's up direction follows at this rate a second

float sign(float x) { return x < 0 ? -1.0f : 1.0f; }

// Makes b perpendicular to a, both of unit length.
void ortho_normalize(glm::vec3& a, glm::vec3& b) {
  a = glm::normalize(a);
  b = glm::normalize(b - a * glm::dot(a, b));
}

glm::quat parent_rotation(const Object* bone) {
  return bone && bone->parent() ? bone->parent()->rotation() : glm::quat(1, 0, 0, 0);
}

glm::quat from_to(glm::vec3 from, glm::vec3 to) {
  from = glm::normalize(from), to = glm::normalize(to);
  const float d = glm::dot(from, to);
  if (d > 0.99999f) return {1, 0, 0, 0};
  glm::vec3 axis = glm::cross(from, to);
  // Opposite directions have no cross product to turn about, so a half turn takes a perpendicular
  // built from x, or from y when from lies close to x.
  if (glm::length(axis) < 1e-6f)
    axis = glm::abs(from.x) < 0.9f ? glm::cross(from, {1, 0, 0}) : glm::cross(from, {0, 1, 0});
  return glm::angleAxis(std::acos(std::clamp(d, -1.0f, 1.0f)), glm::normalize(axis));
}

glm::vec3 to_first_child(const Object* joint) {
  if (!joint || joint->children().empty()) return {0, 0, 0};
  return joint->children().front()->position() - joint->position();
}

}  // namespace

float angle_around_axis(glm::vec3 a, glm::vec3 b, glm::vec3 axis) {
  axis = glm::normalize(axis);
  // Dropping the part along the axis leaves both vectors in its plane; one that vanishes there has
  // no direction, and the angle counts as 0.
  a -= axis * glm::dot(a, axis);
  b -= axis * glm::dot(b, axis);
  if (glm::length(a) < 1e-6f || glm::length(b) < 1e-6f) return 0;
  const float angle =
      glm::degrees(std::acos(std::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.0f, 1.0f)));
  return glm::dot(axis, glm::cross(a, b)) < 0 ? -angle : angle;
}

float bend_angle(float angle, const BendingSegment& s) {
  const float past = std::max(0.0f, std::abs(angle) - s.thresholdAngleDifference) * sign(angle);
  // With the defaults, 50 degrees bends 30 (0.6 x 50 beats 50 - 30), 100 bends 70 (the lag limit
  // beats 60), and 120 would bend 90 but stops at 80, so the largest bend wins over the lag limit.
  const float bent =
      std::max(std::abs(past) * std::abs(s.bendingMultiplier), std::abs(angle) - s.maxAngleDifference) *
      sign(angle) * sign(s.bendingMultiplier);
  return std::clamp(bent, -s.maxBendingAngle, s.maxBendingAngle);
}

glm::quat look_rotation(glm::vec3 forward, glm::vec3 up) {
  forward = glm::normalize(forward);
  glm::vec3 right = glm::cross(up, forward);
  if (glm::length(right) < 1e-6f) right = {1, 0, 0};
  right = glm::normalize(right);
  return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

void HeadLookController::Start() {
  if (!rootNode) rootNode = &object();
  for (BendingSegment& s : segments) {
    if (!s.firstTransform || !s.lastTransform) continue;
    const glm::quat into_parent = glm::inverse(parent_rotation(s.firstTransform)) * rootNode->rotation();
    s.referenceLookDir = glm::normalize(into_parent * glm::normalize(headLookVector));
    s.referenceUpDir = glm::normalize(into_parent * glm::normalize(headUpVector));
    s.angleH = s.angleV = 0;
    s.dirUp = s.referenceUpDir;
    s.chainLength = 1;
    for (Object* b = s.lastTransform; b != s.firstTransform && b->parent(); b = b->parent()) ++s.chainLength;
    s.origRotations.assign(static_cast<std::size_t>(s.chainLength), glm::quat(1, 0, 0, 0));
    Object* b = s.lastTransform;
    for (int i = s.chainLength - 1; i >= 0 && b; --i, b = b->parent())
      s.origRotations[static_cast<std::size_t>(i)] = b->local_rotation();
  }
}

void HeadLookController::LateUpdate() {
  const float dt = time().delta_time;
  if (dt <= 0 || !targetGO) return;
  if (PlayerAnim)
    if (auto* a = PlayerAnim->get<Animator>(); a && a->get_bool("ShootBool")) return;
  std::vector<glm::vec3> kept;
  // Taken before any bending; a null or childless joint still adds a zero vector, so the indexes
  // match nonAffectedJoints.
  for (const NonAffectedJoints& j : nonAffectedJoints) kept.push_back(to_first_child(j.joint));

  for (BendingSegment& s : segments) {
    if (!s.firstTransform || !s.lastTransform || s.chainLength == 0) continue;
    if (overrideAnimation) {
      Object* b = s.lastTransform;
      for (int i = s.chainLength - 1; i >= 0 && b; --i, b = b->parent())
        b->set_local_rotation(s.origRotations[static_cast<std::size_t>(i)]);
    }
    const glm::quat parent = parent_rotation(s.firstTransform);
    const glm::vec3 goal = glm::inverse(parent) * (targetGO->position() - s.lastTransform->position());
    const float h = angle_around_axis(s.referenceLookDir, goal, s.referenceUpDir);
    const glm::vec3 right = glm::cross(s.referenceUpDir, goal);
    const glm::vec3 level = goal - s.referenceUpDir * glm::dot(goal, s.referenceUpDir);
    const float v = angle_around_axis(level, goal, right);
    // At 60 frames a second and responsiveness 5, a frame closes about 8% of the gap; the cap at 1
    // keeps a long frame from overshooting.
    const float k = std::min(1.0f, dt * s.responsiveness);
    s.angleH += (bend_angle(h, s) - s.angleH) * k;
    s.angleV += (bend_angle(v, s) - s.angleV) * k;

    glm::vec3 look = glm::angleAxis(glm::radians(s.angleH), s.referenceUpDir) *
                     glm::angleAxis(glm::radians(s.angleV),
                                    glm::normalize(glm::cross(s.referenceUpDir, s.referenceLookDir))) *
                     s.referenceLookDir;
    glm::vec3 up = s.referenceUpDir;
    ortho_normalize(look, up);
    s.dirUp = glm::normalize(
        glm::slerp(glm::quat(1, 0, 0, 0), from_to(s.dirUp, up), std::min(1.0f, dt * kUpResponsiveness)) *
        s.dirUp);
    ortho_normalize(look, s.dirUp);

    // The world rotation that carries the reference facing onto the wanted one; being a
    // difference, it adds to the animated pose instead of replacing it.
    const glm::quat turn = (parent * look_rotation(look, s.dirUp)) *
                           glm::inverse(parent * look_rotation(s.referenceLookDir, s.referenceUpDir));
    const glm::quat share =
        glm::slerp(glm::quat(1, 0, 0, 0), turn, effect / static_cast<float>(s.chainLength));
    Object* b = s.lastTransform;
    // A parent's turn carries its children, so the shares add up at the last bone: with three
    // bones and effect 1, a 90 degree turn gives 30 to each and 90 at the end.
    for (int i = 0; i < s.chainLength && b; ++i, b = b->parent())
      b->set_rotation(glm::normalize(share * b->rotation()));
  }

  for (std::size_t i = 0; i < nonAffectedJoints.size(); ++i) {
    const NonAffectedJoints& j = nonAffectedJoints[i];
    const glm::vec3 now = to_first_child(j.joint);
    if (!j.joint || glm::length(now) < 1e-6f || glm::length(kept[i]) < 1e-6f) continue;
    // The chain's turn has swung this joint's child; effect 1 points it back fully, 0 leaves it.
    const glm::quat back = glm::slerp(glm::quat(1, 0, 0, 0), from_to(now, kept[i]), j.effect);
    j.joint->set_rotation(glm::normalize(back * j.joint->rotation()));
  }
}

}  // namespace zub
