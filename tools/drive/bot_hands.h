#pragma once
// The scripted player's fingers: one on the stick, one that strikes, one for buttons and one that
// holds the guard. Each finger event goes through the platform's input, as a person's touch does,
// and taps (strikes and button presses) come at most six a second. Positions are fractions of the
// screen from the bottom left.
#include <glm/glm.hpp>

#include <optional>
#include <vector>

#include "fight/touch_gestures.h"

namespace zub::drive {

class BotHands {
 public:
  static constexpr int kFramesPerTap = 10;  // six taps a second at most

  // The stick under the thumb: none lifts it; a zero vector holds it still at the centre; otherwise
  // the knob goes that far (0 to 1) in that direction.
  void stick(std::optional<glm::vec2> knob);
  bool stick_held() const { return stick_down_; }
  // Frames the stick has been held where it is now.
  int stick_still_frames() const { return still_frames_; }
  void set_stick_place(glm::vec2 centre, glm::vec2 radius) { centre_ = centre, radius_ = radius; }

  bool can_tap() const { return frames_since_tap_ >= kFramesPerTap && gesture_.empty(); }
  // A punch gesture on the right half of the screen; false when a tap is not allowed yet.
  bool punch(Punch p);
  // A tap at a point; false when a tap is not allowed yet.
  bool press(glm::vec2 at);
  // A second finger held down off the strike zone: with the stick held still, the guard.
  void guard(bool on);
  bool guarding() const { return guard_down_; }

  // Sends this frame's finger events; runs once a frame.
  void frame();
  // Lifts every finger.
  void release();

 private:
  struct Event {
    int finger;
    int kind;  // 0 down, 1 move, 2 up
    glm::vec2 at;
  };
  void send(const Event& e);
  std::vector<std::vector<Event>> gesture_;  // the events of the next frames, first first
  glm::vec2 centre_{0.12f, 0.2f}, radius_{0.06f, 0.1f};
  bool stick_down_ = false;
  glm::vec2 knob_{0};
  int still_frames_ = 0;
  bool guard_down_ = false;
  int frames_since_tap_ = kFramesPerTap;
};

}  // namespace zub::drive
