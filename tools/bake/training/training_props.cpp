#include "training_props.h"

#include <algorithm>
#include <cmath>

namespace zub::bake::training {
namespace {

constexpr float kPi = 3.14159265f;
constexpr float kSwingPerStrength = 0.06f;  // radians at the first swing of a blow of strength 1
constexpr float kSwingPeriod = 1.4f;        // seconds: a bag on a short chain
constexpr float kSwingDecay = 0.7f;         // seconds for a swing to fall to a third

}  // namespace

glm::vec2 bag_swing(std::span<const Impact> impacts, float duration, float t) {
  glm::vec2 tilt(0);
  for (const Impact& hit : impacts)
    for (int pass = 0; pass < 3; ++pass) {
      const float since = t - hit.time + static_cast<float>(pass) * duration;
      if (since < 0) continue;
      const float swing = hit.strength * kSwingPerStrength * std::exp(-since / kSwingDecay) *
                          std::sin(2 * kPi * since / kSwingPeriod);
      (hit.sideways ? tilt.y : tilt.x) += swing;
    }
  return tilt;
}

float rope_turn(std::span<const float> under, float duration, float t) {
  if (under.empty()) return 0;
  // The times bracketing t, the last of the pass before standing in front of the first.
  const auto next = std::upper_bound(under.begin(), under.end(), t);
  const float after = next == under.end() ? under.front() + duration : *next;
  const float before = next == under.begin() ? under.back() - duration : *(next - 1);
  const float whole = static_cast<float>(next - under.begin()) - 1;
  return whole + (t - before) / (after - before);
}

std::vector<glm::vec3> rope_line(glm::vec3 left, glm::vec3 right, float turn, float reach, int points) {
  const float angle = 2 * kPi * turn;
  const glm::vec3 belly = std::cos(angle) * glm::vec3(0, -1, 0) + std::sin(angle) * glm::vec3(0, 0, -1);
  std::vector<glm::vec3> line;
  for (int i = 0; i < points; ++i) {
    const float s = static_cast<float>(i) / static_cast<float>(points - 1);
    // A swung rope is flat across its belly and bends near the hands.
    const float depth = std::pow(std::max(0.0f, std::sin(kPi * s)), 0.45f);  // sin(pi) rounds below 0
    line.push_back(left + (right - left) * s + belly * (reach * depth));
  }
  return line;
}

}  // namespace zub::bake::training
