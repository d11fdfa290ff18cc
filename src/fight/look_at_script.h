#pragma once
// Keeps a fighter facing the other, and measures the distance between them that the rest of the fight
// reads. Works on every third fixed step; the others only count. Also plays the face's expressions.
#include <glm/gtc/quaternion.hpp>

#include "platform/scene/component.h"

namespace zub {

class Animator;
class Object;

class LookAtScript : public Component {
 public:
  LookAtScript();

  Object* OtherOpponent = nullptr;
  // Turning factor per working step: 1 or more turns at once, 0 not at all. The grappling code sets
  // 0 at a grappling start and 2 after a refused takedown.
  float TimerFloat = 2;
  glm::quat newRotation{1, 0, 0, 0};
  float Distance = 0;  // metres between the two roots, refreshed on every third step
  Animator* PlayerAnimator = nullptr;
  Animator* MeshAnimator = nullptr;  // the face, when the body has one
  bool FacingSmmoth = false;         // a smooth turn is under way
  float T = 0;                       // its clock, seconds
  int noteachFrame = 0;

  // Faces the opponent at once.
  void InstantRotation();
  // Turns back to the opponent smoothly over two seconds, after the ground game.
  void ResetSmooth();
  void Z_Angry();
  void Z_Pain();

  void FixedUpdate() override;

 private:
  glm::quat facing() const;
};

// The yaw that turns a body at from toward to, on the ground plane.
glm::quat facing_rotation(const glm::vec3& from, const glm::vec3& to);

}  // namespace zub
