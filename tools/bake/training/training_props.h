#pragma once
// The training props' motion, worked out from the fighter's clip: the heavy bag swinging from its blows and
// the skipping rope turning round the line between his hands.
#include <span>
#include <vector>

#include <glm/glm.hpp>

namespace zub::bake::training {

// A blow on the bag: when it lands, how hard (about 1 for a cross), and whether it pushes the bag sideways
// (a hook) rather than away.
struct Impact {
  float time = 0;  // seconds from the clip's start
  float strength = 0;
  bool sideways = false;
};

// The bag's tilt at t seconds of a clip that loops every `duration`: radians about x (away from the
// fighter) and about z (sideways). The blows of the pass before still swing it, so the loop has no seam.
glm::vec2 bag_swing(std::span<const Impact> impacts, float duration, float t);

// How far the rope has turned at t, in turns: a whole number at each time it passes under the feet
// (`under`, rising), evenly between them, and round the loop's end to the first. 0 without any.
float rope_turn(std::span<const float> under, float duration, float t);

// The rope's middle line from the left hand to the right, `points` long: its belly, `reach` metres from the
// line between the hands at the middle, is straight down at a whole turn and behind him a quarter turn on.
std::vector<glm::vec3> rope_line(glm::vec3 left, glm::vec3 right, float turn, float reach, int points);

}  // namespace zub::bake::training
