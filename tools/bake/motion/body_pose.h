#pragma once
// A key pose solved onto the fighters' skeleton: spine and neck share the trunk's turns, arms and legs reach
// their targets with two-bone IK bending toward their elbow and knee directions.
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "key_pose.h"
#include "rig.h"

namespace zub::bake {

// Every bone of the skeleton in one frame, in this system's space (left-handed; the rig's model space
// mirrored in x).
struct BodyFrame {
  std::vector<glm::quat> local;  // rotation relative to the parent; rest is identity
  std::vector<glm::vec3> joint;  // world position, metres
  std::vector<glm::quat> world;  // world rotation
  glm::vec3 glove[2];            // centre of each fist, left then right
};

class BodySolver {
 public:
  explicit BodySolver(const Rig& rig);
  BodyFrame solve(const PoseValues& pose) const;
  // Two frames mixed as the animator mixes the clips of a blend tree: turns by shortest arc, the root and
  // pelvis places in a line; weight 0 gives a, 1 gives b.
  BodyFrame blend(const BodyFrame& a, const BodyFrame& b, float weight) const;

  const Rig& rig() const { return rig_; }
  int bone(const char* name) const;  // throws when the rig lacks it
  float ankle_height() const;        // of the rest pose, metres above the soles

 private:
  struct Limb {
    int upper, lower, end;
    Channel target, pole;
    glm::vec3 rest_pole;  // the way the middle joint bends at rest
  };
  void solve_limb(const Limb& limb, const PoseValues& pose, BodyFrame& f) const;
  void place(int bone, const glm::quat& local, BodyFrame& f) const;
  void place_gloves(BodyFrame& f) const;

  Rig rig_;
  std::vector<glm::vec3> rest_;  // joints in this system's space
  int pelvis_, spine_[3], neck_, head_;
  Limb limbs_[4];  // left arm, right arm, left leg, right leg
  int feet_[2], hands_[2];
};

// Euler degrees (x, y, z) as this system applies them: yaw, then pitch, then roll.
glm::quat turn(const glm::vec3& degrees);

}  // namespace zub::bake
