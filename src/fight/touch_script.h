#pragma once
// The player's two touch controls in the stand-up fight: the stick "Movement" walks the fighter (held
// unmoved and let go, it dodges; held with a second finger down, it blocks), and taps and swipes on the
// right half throw the four basic punches. Each finger keeps its own gesture, and a finger that went
// down on the stick or a button is never a punch; one on a button is no blocking finger either.
#include <glm/glm.hpp>

#include <functional>
#include <map>
#include <vector>

#include "fight/grappling_seams.h"
#include "fight/touch_gestures.h"
#include "platform/input/touch.h"
#include "platform/scene/component.h"

namespace zub {

class Animator;
class HealthScript;
class Joystick;
namespace fight {
class Controller;
}

// What a finger went down on.
enum class TouchOwner { screen, stick, button };

// The stick as the frame reads it.
struct StickReading {
  glm::vec2 position{0};  // unit length or zero
  float distance = 0;     // 0 at the centre to 1 at the rim
  bool held = false;
};

class TouchScript : public Component {
 public:
  glm::vec2 startPosAttack{0};              // where the last finished gesture began, pixels
  glm::vec2 directionAttack{0};             // its unit direction
  fight::Controller* Controller = nullptr;  // the one beside it unless set
  bool TutorialBool = false;
  LessonSeams lessons;
  float minDistanceY = 0, minDistanceX = 0;  // the shortest swipe, pixels: the screen height / 20
  Animator* PlayerAnimator = nullptr;
  HealthScript* HealthScriptS = nullptr;  // its stamina gates the punches
  Joystick* stick = nullptr;              // found by the name "Movement" unless set
  bool BlockOnce = false;
  bool No_Tutorial_Punches = false;  // touches and the block are not read (the stick still is)
  bool Not_MovedJoystick = false;    // the stick has been held unmoved for over 0.2 s
  float DelayT = 0;                  // how long the stick has been held, seconds
  bool No_BigSwipeBool = false;      // lessons: a big step plays the small one
  glm::vec2 JoyStickPos{0};
  float Distance = 0;

  void ResetMovement();
  void ResetSmalMovement();

  // One frame on given input: the stick, this frame's fingers, what each went down on, the screen
  // size in pixels and the frame time. Update() feeds it from the game's input.
  void step(const StickReading& s, const std::vector<Touch>& touches,
            const std::function<TouchOwner(glm::vec2)>& owner, glm::vec2 screen, float dt);

  void Start() override;
  void Update() override;
  // Fingers that went down before the controls were switched off are forgotten.
  void OnDisable() override { fingers_.clear(); }

 private:
  struct Finger {
    glm::vec2 start{0}, last{0};
    TouchOwner owner = TouchOwner::screen;
  };
  void steps(const StickReading& s);
  void apply(const StepRequest& r);
  void Punches(const Gesture& g, glm::vec2 screen);
  void throw_punch(Punch p, bool stamina);
  std::map<int, Finger> fingers_;
};

}  // namespace zub
