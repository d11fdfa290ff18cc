#pragma once
// A moving picture of a gesture on a lesson's card: a fingertip that taps, swipes, pushes the stick or
// holds a second finger down, over and over, in real time so that it moves while the game is frozen.
#include <glm/glm.hpp>

#include "platform/scene/component.h"

namespace zub {

class RectTransform;
class Image;

enum class Gesture {
  small_steps,
  big_steps,
  tap,
  swipe_right,
  swipe_up,
  swipe_down,
  block,
  button,
  tap_fast
};

class GestureDemo : public Component {
 public:
  Gesture gesture = Gesture::tap;
  RectTransform* finger = nullptr;  // the fingertip, placed within its parent
  Image* finger_image = nullptr;    // fades while lifted
  RectTransform* second = nullptr;  // the blocking finger, shown for the block
  float size = 150;                 // the picture's side, reference units

  void Update() override;

 private:
  float t_ = 0;
};

// A card's picture: a dark square with a stick or a strike area drawn in it and the moving fingertip.
GestureDemo* gesture_demo(class Object& parent, Gesture gesture, glm::vec2 at, float size = 150);

}  // namespace zub
