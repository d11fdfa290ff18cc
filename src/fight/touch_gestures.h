#pragma once
// The rules that turn the player's fingers into punches and the stick into steps, free of any scene so
// that each rule can be checked on its own. Screen positions are window pixels from the bottom left.
#include <glm/glm.hpp>

#include <string_view>
#include <vector>

namespace zub {

enum class Punch { none, jab, hook, uppercut, body };

// One finger's gesture from the frame it went down to the frame it lifted.
struct Gesture {
  glm::vec2 start{0};      // where the finger went down
  glm::vec2 direction{0};  // unit vector from start to the last moved position; zero for a tap
  glm::vec2 length{0};     // absolute horizontal and vertical extent, pixels
};

// A finished gesture measured to the last position at which the finger moved, not where it lifted:
// a lift often slides.
Gesture finish_gesture(glm::vec2 start, glm::vec2 last_moved);

// Where a punch gesture may start (fractions of the screen, low included, high excluded) and how
// steep an uppercut must be.
struct StrikeZone {
  glm::vec2 low{0.5f, 0.275f};
  glm::vec2 high{1.0f, 1.0f};
  float uppercut_slope = 0.65f;
};
inline constexpr StrikeZone fight_zone{};
// The lessons accept a lower start and a looser uppercut.
inline constexpr StrikeZone lesson_zone{{0.5f, 0.205f}, {1.0f, 1.105f}, 0.55f};

// The punch a gesture asks for; min_length is the shortest swipe on each axis. A swipe to the left, one
// too diagonal, or one exactly as long as the minimum asks for none.
Punch classify_gesture(const Gesture& g, const StrikeZone& zone, glm::vec2 screen, glm::vec2 min_length);

// The stick's distance from which a step is a big one.
inline constexpr float big_step_distance = 0.65f;

// The animation bools that a stick position asks for, in the order the four directions are tested.
// big: the big-step column; knocked: the fighter staggers and plays the stagger instead of most steps.
struct StepRequest {
  std::vector<std::string_view> bools;  // set to true
  bool clear_idle = false;              // "IdleInt" = 0 first
  bool backward = false;                // a backward step was asked (the lessons watch it)
};
StepRequest step_request(glm::vec2 stick, bool big, bool knocked);
// The lessons' big-step column: the small step while small_only, else the big one; no stagger.
StepRequest lesson_step_request(glm::vec2 stick, bool small_only);

}  // namespace zub
