#pragma once
// Where the struggle bar reaches the parts of the fight that stand beside it: the ground game of each
// fighter, the fight camera, the ground buttons and the lessons. Each is set by the component that
// answers it; an empty one does nothing (see call() in health_seams.h).
#include <functional>

namespace zub {

enum class Side { player, computer };

struct StruggleSeams {
  // The ground game of one fighter: go on to the ground (now or after its delay), leave it after a
  // number of seconds or at once, put the fighter back in place, and its damage factor
  // (negative; -1 if unset).
  std::function<void(Side)> continue_ground;
  std::function<void(Side)> continue_ground_delay;
  std::function<void(Side, float seconds)> end_ground_delay;
  std::function<void(Side)> end_ground;
  std::function<void(Side)> correct_position;
  std::function<float(Side)> damage_factor;
  // The fight camera: its shake during a clinch, and its ground framing switched off.
  std::function<void(bool on)> camera_shaking;
  std::function<void()> camera_off_the_ground;
  std::function<void()> hide_ground_buttons;
  // The lessons: held at a takedown, a clinch or an escape; told of the end of a clinch or ground game.
  std::function<void()> tutorial_takedown, tutorial_clinch, tutorial_bottom_hints;
  std::function<void()> tutorial_clinch_ended, tutorial_ground_ended;
};

}  // namespace zub
