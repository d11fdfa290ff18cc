#pragma once
// Where the player's controls reach the parts of the fight that stand beside them: the struggle bar,
// the ground game, the computer opponent, the fight camera and the lessons. Each is set by the
// component that answers it; an empty one does nothing (see call() in health_seams.h).
#include <functional>

namespace zub {

struct GrapplingSeams {
  // The struggle bar: the takedown contest, or the clinch contest with the player attacking.
  std::function<void()> start_takedown_contest;
  std::function<void()> start_clinch_contest;
  // The computer opponent at a grappling start: its movement off, its attacks held, its own grappling
  // event flag set; a takedown also zeroes its attack timer and allows the ground game.
  std::function<void(bool takedown)> computer_grappled;
  // The end of the ground game: its movement on again and its attacks allowed.
  std::function<void()> computer_released;
  // The fight camera at a grappling start: the middle point is found again; player_on_top for a takedown.
  std::function<void(bool player_on_top)> camera_grappling;
  // The ground game: its buttons hidden at a grappling start; the knee clinch lifts the player off the
  // ground flag.
  std::function<void()> hide_ground_buttons;
  std::function<void()> player_off_the_ground;
};

// What the lessons watch of the touch control: the punch thrown, and a backward step (big or small).
struct LessonSeams {
  std::function<void()> jab, hooks, uppercut, body_punches;
  std::function<void(bool big)> backward;
};

}  // namespace zub
