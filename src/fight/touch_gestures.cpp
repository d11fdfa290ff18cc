/*
 * Turns raw finger and stick data into named requests without touching an animator or controller.
 * A finger's path is first reduced to start, direction and extent by finish_gesture, then matched
 * against the punch rules. Stick positions run through one table of four directions that the fight
 * and the lessons share.
 */
#include "fight/touch_gestures.h"

#include <cmath>

namespace zub {

// From (100, 100) to (130, 140) the direction is (0.6, 0.8) and the extent (30, 40). A tap has
// length 0 and gets a zero direction instead of a division by zero.
Gesture finish_gesture(glm::vec2 start, glm::vec2 last_moved) {
  glm::vec2 d = last_moved - start;
  float len = glm::length(d);
  return {start, len > 0 ? d / len : glm::vec2(0), glm::abs(d)};
}

// The zone is scaled to pixels first: on a 1000 by 600 screen the fight zone begins at (500, 165).
// With a minimum of 30, the direction (0.6, 0.8) and extent (30, 40) make an uppercut.
Punch classify_gesture(const Gesture& g, const StrikeZone& zone, glm::vec2 screen, glm::vec2 min_length) {
  glm::vec2 lo = zone.low * screen, hi = zone.high * screen;
  if (g.start.x < lo.x || g.start.x >= hi.x || g.start.y < lo.y || g.start.y >= hi.y) return Punch::none;
  glm::vec2 dir = g.direction, len = g.length;
  if (dir.x > 0.65f && std::abs(dir.y) < 0.64f && len.x > min_length.x) return Punch::hook;
  if (dir.y > zone.uppercut_slope && std::abs(dir.x) < 0.64f && len.y > min_length.y) return Punch::uppercut;
  if (dir.y < -0.65f && std::abs(dir.x) < 0.64f && len.y > min_length.y) return Punch::body;
  // Reached by short swipes in whatever direction, because the tests above demand more than the
  // minimum length.
  if (len.y < min_length.y && len.x < min_length.x) return Punch::jab;
  return Punch::none;
}

namespace {

struct Direction {
  bool (*test)(glm::vec2 s, bool big);
  std::string_view small, large;
};

// Forward, backward, right, left; the big step backward tolerates less sideways lean.
const Direction directions[] = {
    {[](glm::vec2 s, bool) { return s.x > 0.65f && std::abs(s.y) < 0.75f; }, "StepForward", "BigStepForward"},
    {[](glm::vec2 s, bool big) { return s.x < -0.65f && std::abs(s.y) < (big ? 0.45f : 0.75f); },
     "StepBackward", "BigStepBackward"},
    {[](glm::vec2 s, bool) { return s.y < -0.65f && std::abs(s.x) < 0.75f; }, "StepRight", "BigStepRight"},
    {[](glm::vec2 s, bool) { return s.y > 0.65f && std::abs(s.x) < 0.75f; }, "StepLeft", "BigStepLeft"},
};

}  // namespace

// Two directions can match at once: (0.7, 0.71) asks for both forward and left.
StepRequest step_request(glm::vec2 stick, bool big, bool knocked) {
  StepRequest r;
  for (int i = 0; i < 4; ++i) {
    const Direction& d = directions[i];
    if (!d.test(stick, big)) continue;
    // These indices rely on the order of the directions table, so reordering its rows means
    // changing them here and in lesson_step_request.
    bool backward = i == 1, right = i == 2, forward = i == 0;
    r.backward |= backward;
    if (!big) {
      r.clear_idle = true;
      r.bools.push_back(backward && knocked ? "Injured" : d.small);
      continue;
    }
    if (forward && knocked) continue;  // a staggering fighter cannot lunge forward
    if (knocked && (backward || right)) r.clear_idle = true;
    if (knocked && backward)
      r.bools.push_back("Injured");
    else if (knocked && right)
      r.bools.push_back("StepRight");
    else
      r.bools.push_back(d.large);
  }
  return r;
}

StepRequest lesson_step_request(glm::vec2 stick, bool small_only) {
  StepRequest r;
  for (int i = 0; i < 4; ++i) {
    const Direction& d = directions[i];
    // Tested as a big step even when small_only picks the small name, so stepping backward keeps
    // the tighter 0.45 limit on sideways lean.
    if (!d.test(stick, true)) continue;
    r.clear_idle = true;
    r.backward |= i == 1;
    r.bools.push_back(small_only ? d.small : d.large);
  }
  return r;
}

}  // namespace zub
