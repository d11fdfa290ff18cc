#pragma once
// A replay camera of the finale: it keeps the face it follows in the middle of the picture and, where
// the scene asks, creeps slowly forward along its own view, like a camera operator leaning in on the
// fallen fighter. The finale chooses whom it follows for each replay.
#include <glm/vec3.hpp>

#include "platform/scene/component.h"

namespace zub {

class Object;

class ReplayCams : public Component {
 public:
  // The two fighters of this replay and their heads (a fighter root stands for his head bone).
  Object *Player1 = nullptr, *Player2 = nullptr;
  Object *Player1Head = nullptr, *Player2Head = nullptr;
  bool Player1WinsBool = false;  // follow Player1Head; otherwise Player2Head
  bool ReplayCamBool = false;    // drift forward along the view
  float SpeedOfCam = 3;          // seconds: smoothing time of the drift
  glm::vec3 OffsetPlayer{0};     // metres, added to the followed head
  glm::vec3 velocity{0};         // the drift's smoothing state, metres per second

  void OnEnable() override;
  void LateUpdate() override;

 private:
  glm::vec3 head_of(Object* target) const;
  void face(Object* head);
};

}  // namespace zub
