#pragma once
// Turns a fighter's head (and any chain of bones given) toward a target after his animation has
// posed him: each chain bends by a share of the angle to the target, eases toward it, and spreads the
// turn evenly over its bones; joints that should keep their own direction are turned back by their
// share. Angles are degrees; responsiveness is per second.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <vector>

#include "platform/scene/component.h"

namespace zub {

class Object;

// One chain of bones, from firstTransform (nearest the root) to lastTransform.
struct BendingSegment {
  Object* firstTransform = nullptr;
  Object* lastTransform = nullptr;
  float thresholdAngleDifference = 0;  // the angle to the target that it ignores
  float bendingMultiplier = 0.6f;      // the share of the rest it follows
  float maxAngleDifference = 30;       // it never lags the target by more than this
  float maxBendingAngle = 80;          // nor bends further than this
  float responsiveness = 5;
  // Working values.
  float angleH = 0, angleV = 0;
  glm::vec3 dirUp{0, 1, 0}, referenceLookDir{0, 0, 1}, referenceUpDir{0, 1, 0};
  int chainLength = 0;
  std::vector<glm::quat> origRotations;
};

// A joint that keeps its direction by this share (0 follows the chain, 1 keeps its own).
struct NonAffectedJoints {
  Object* joint = nullptr;
  float effect = 0;
};

class HeadLookController : public Component {
 public:
  Object* rootNode = nullptr;  // whose facing the reference directions are given in; this object unless set
  std::vector<BendingSegment> segments;
  std::vector<NonAffectedJoints> nonAffectedJoints;
  glm::vec3 headLookVector{0, 0, 1};
  glm::vec3 headUpVector{0, 1, 0};
  Object* targetGO = nullptr;  // what is looked at
  float effect = 1;
  bool overrideAnimation = false;  // start each frame from the chain's first pose, not the animation's
  Object* PlayerAnim = nullptr;    // whose animator's "ShootBool" leaves the pose to the animation

  void Start() override;
  void LateUpdate() override;
};

// The signed angle in degrees from a to b about axis, both seen in the plane normal to it.
float angle_around_axis(glm::vec3 a, glm::vec3 b, glm::vec3 axis);
// The two rules that bend a chain: the target's angle past the threshold, at the chain's share, never
// lagging more than the largest difference, never past the largest bend.
float bend_angle(float angle, const BendingSegment& s);
// The rotation whose forward (+z) is forward and whose up leans toward up.
glm::quat look_rotation(glm::vec3 forward, glm::vec3 up);

}  // namespace zub
