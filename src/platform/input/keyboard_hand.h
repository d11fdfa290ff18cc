#pragma once
// The touches that a second hand would make, from the keyboard:
//   W A S D or the arrows  hold the stick (Shift: half way, for small steps)
//   J                      taps the right half, or the ground strike and the struggle bar when shown
//   L, I, K                swipe right, up and down on the right half
//   Space                  holds the stick and a second finger (block)
//   E                      holds the stick still and lets go (dodge)
//   1, 2, 3                press the three special buttons, or the three ground buttons
// The stick and the buttons are found through the touch targets.
#include <glm/glm.hpp>

#include <functional>
#include <vector>

#include "platform/input/touch.h"
#include "platform/input/touch_targets.h"

namespace zub {

class KeyboardHand {
 public:
  // What the hand reads of the keys: held(name) and pressed(name) (down this frame).
  struct Keys {
    std::function<bool(const char*)> held;
    std::function<bool(const char*)> pressed;
  };
  // The finger events for this frame.
  std::vector<FingerEvent> step(const Keys& keys, const TouchTargets& targets, glm::vec2 screen);
  void reset() { *this = KeyboardHand{}; }

  // Frames that a dodge holds the stick at least; the stick reads a hold of more than 0.2 s.
  static constexpr int dodge_frames = 18;

 private:
  struct Scripted {
    long frame;
    FingerEvent event;
  };
  void tap(glm::vec2 at);
  void swipe(glm::vec2 from, glm::vec2 to);
  int new_id() { return next_id_++; }

  long frame_ = 0;
  int stick_id_ = 0;
  int block_id_ = 0;
  long dodge_until_ = 0;
  int next_id_ = 1000000;
  std::vector<Scripted> scripted_;
};

}  // namespace zub
