/*
 * Reads the stick and the touches each frame and turns them into steps, punches and the two-finger
 * block. Update gathers the input and passes it to step, which handles the stick first and the
 * fingers after it. A finger's owner is settled when it goes down, and a finger that began on the
 * bare screen becomes a punch when it lifts.
 */
#include "fight/touch_script.h"

#include "fight/controller.h"
#include "fight/health_script.h"
#include "fight/health_seams.h"
#include "platform/animation/animator.h"
#include "platform/input/input.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/ui/joystick.h"
#include "platform/ui/ui_system.h"

namespace zub {

// References that are already set are kept. The shortest swipe is a twentieth of the screen height
// on both axes, 54 pixels at a height of 1080.
void TouchScript::Start() {
  if (!Controller) Controller = object().get<fight::Controller>();
  if (!stick)
    if (Object* o = scene().find("Movement")) stick = o->get<Joystick>();
  minDistanceX = minDistanceY = static_cast<float>(input().screen_size().y) / 20.0f;
}

void TouchScript::Update() {
  StickReading s;
  if (stick) {
    // A centred stick has length 0 and cannot be normalized, so it reads as zero.
    glm::vec2 p = stick->position();
    s = {glm::length(p) > 0 ? glm::normalize(p) : glm::vec2(0), stick->distance(), stick->held()};
  }
  // Anything on the screen that takes touches keeps the finger, a greyed button as much as a live one.
  auto owner = [](glm::vec2 at) {
    ui::Hit hit = ui::hit_test(at);
    if (!hit.node) return TouchOwner::screen;
    return dynamic_cast<Joystick*>(hit.control) ? TouchOwner::stick : TouchOwner::button;
  };
  step(s, input().touches(), owner, glm::vec2(input().screen_size()), time().delta_time);
}

// Does not check PlayerAnimator itself; step returns early when it is null.
void TouchScript::ResetMovement() {
  for (const char* b : {"StepForward", "StepBackward", "StepRight", "StepLeft", "BigStepForward",
                        "BigStepBackward", "BigStepRight", "BigStepLeft", "Injured"})
    PlayerAnimator->set_bool(b, false);
}

void TouchScript::ResetSmalMovement() {
  for (const char* b : {"StepForward", "StepBackward", "StepRight", "StepLeft", "Injured"})
    PlayerAnimator->set_bool(b, false);
}

void TouchScript::step(const StickReading& s, const std::vector<Touch>& touches,
                       const std::function<TouchOwner(glm::vec2)>& owner, glm::vec2 screen, float dt) {
  if (!PlayerAnimator) return;
  JoyStickPos = s.position;
  Distance = s.distance;
  if (s.held) {
    DelayT += dt;
    steps(s);
  } else {
    DelayT = 0;
    ResetMovement();
    // The dodge fires on release and only if Not_MovedJoystick is still set; clearing the flag
    // keeps it from firing again on the next idle frame.
    if (Not_MovedJoystick && Controller) Controller->DodgeActiv();
    Not_MovedJoystick = false;
  }
  // Has to come after the stick handling, since ResetMovement clears Injured and would end the
  // stagger.
  if (Controller && Controller->NoPunchesKnockedOn) {
    PlayerAnimator->set_integer("IdleInt", 0);
    PlayerAnimator->set_bool("Injured", true);
  }
  if (No_Tutorial_Punches) return;

  int blocking_fingers = 0;
  for (const Touch& t : touches) {
    if (t.phase == TouchPhase::began) fingers_[t.id] = {t.position, t.position, owner(t.position)};
    auto it = fingers_.find(t.id);
    if (it == fingers_.end()) continue;  // went down before the controls were on
    Finger& f = it->second;
    // Only a moved phase updates the end point, so the place where the finger lifts does not
    // count.
    if (t.phase == TouchPhase::moved) f.last = t.position;
    if (!t.ended()) {
      // Counts fingers on the stick or the bare screen. A thumb on the stick and one finger on the
      // screen make the 2 that the block below needs; a finger on a button adds 0.
      blocking_fingers += f.owner != TouchOwner::button;
      continue;
    }
    if (f.owner == TouchOwner::screen) {
      Gesture g = finish_gesture(f.start, f.last);
      startPosAttack = g.start;
      directionAttack = g.direction;
      Punches(g, screen);
    }
    // Erased only after the gesture is used, because f refers to this entry.
    fingers_.erase(it);
  }

  // Blocking needs the stick held, exactly two counted fingers and both layers at rest. BlockOnce
  // sets the bool only on the first frame, and the early return leaves BlockCounter untouched
  // while the block lasts.
  if (s.held && blocking_fingers == 2 && PlayerAnimator->current_state(2).is_name("NoAttack") &&
      PlayerAnimator->current_state(5).is_name("New State")) {
    if (!BlockOnce) {
      PlayerAnimator->set_bool("BlockUp", true);
      BlockOnce = true;
    }
    return;
  }
  BlockOnce = false;
  PlayerAnimator->set_bool("BlockUp", false);
  if (HealthScriptS) HealthScriptS->BlockCounter = 0;
}

void TouchScript::Punches(const Gesture& g, glm::vec2 screen) {
  glm::vec2 min_length{minDistanceX, minDistanceY};
  // Energy must be above 20; exactly 20 is not enough.
  bool stamina = HealthScriptS && HealthScriptS->energy > 20;
  if (PlayerAnimator->current_state(6).is_name("NoBlock") &&
      (PlayerAnimator->current_state(3).is_name("New State") ||
       PlayerAnimator->current_state(3).is_name("NoAttack")))
    throw_punch(classify_gesture(g, fight_zone, screen, min_length), stamina);
  if (TutorialBool) throw_punch(classify_gesture(g, lesson_zone, screen, min_length), stamina);
}

// Stamina gates only the controller's punch. In the tutorial the lesson callback runs even for a
// tired fighter, so the gesture still counts.
void TouchScript::throw_punch(Punch p, bool stamina) {
  if (p == Punch::none) return;
  if (stamina && Controller) {
    switch (p) {
      case Punch::jab:
        Controller->TapJabHead();
        break;
      case Punch::hook:
        Controller->SwipeR();
        break;
      case Punch::uppercut:
        Controller->SwipeUP();
        break;
      case Punch::body:
        Controller->SwipeDown2();
        break;
      case Punch::none:
        break;
    }
  }
  if (!TutorialBool) return;
  // Indexed by Punch, so its order must follow the enum. The null at the front belongs to
  // Punch::none, which has already returned.
  const std::function<void()>* lesson[] = {nullptr, &lessons.jab, &lessons.hooks, &lessons.uppercut,
                                           &lessons.body_punches};
  call(*lesson[static_cast<int>(p)]);
}

}  // namespace zub
