#pragma once
// Inverse kinematics: pure functions on world positions and rotations, and their use on bones.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace zub {

class Object;

// The rotation that turns direction from toward direction to: weight (0 to 1) of the way, and never by
// more than max_angle degrees. Both directions are unit vectors.
glm::quat aim_rotation(const glm::vec3& from, const glm::vec3& to, float weight, float max_angle);

// Two-bone IK (upper arm, forearm, hand or thigh, shin, foot), in world space. Returns the world
// rotations to apply, upper first then lower, so that the end reaches target (or points at it when
// out of reach) with the middle joint bending toward pole. weight 0 to 1 blends from the pose.
struct TwoBoneRotations {
  glm::quat upper{1, 0, 0, 0};  // pre-multiplies the upper bone's world rotation
  glm::quat lower{1, 0, 0, 0};  // pre-multiplies the lower bone's world rotation as it was before solving
};
TwoBoneRotations solve_two_bone(const glm::vec3& upper, const glm::vec3& middle, const glm::vec3& end,
                                const glm::vec3& target, const glm::vec3& pole, float weight);

// Turns a bone so that its forward (a direction in its own space) points at target.
void aim_bone(Object& bone, const glm::vec3& local_forward, const glm::vec3& target, float weight,
              float max_angle);
// Solves two-bone IK on three bones of a chain and writes their rotations.
void reach(Object& upper, Object& lower, const Object& end, const glm::vec3& target, const glm::vec3& pole,
           float weight = 1);

}  // namespace zub
