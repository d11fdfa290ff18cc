/*
 * Computes the struggle bar's drain, the strength counters of the next contests and the smoothed
 * height as plain functions; the only state is the velocity that the caller of smooth_towards
 * keeps.
 */
#include "fight/corner_mini_game_rules.h"

#include <algorithm>
#include <cmath>

namespace zub {

// A fill of 3 with 6 taps to fill, strength 0.3, counter 1 and drain -0.85 loses 0.1275; counter 4
// loses 0.51. taps_to_fill must not be 0.
float drained(float fill, float taps_to_fill, float strength, int counter, float drain) {
  return fill + fill / taps_to_fill * strength * static_cast<float>(counter) * drain;
}

int next_clinch_counter(int counter) { return counter + 1 == 5 ? 2 : counter + 1; }

int next_escape_counter(int counter) { return counter - 1 < 1 ? 4 : counter - 1; }

int next_online_escape_counter(int counter, int random_step, int first_value) {
  int next = counter - 2 + random_step;
  return next < 0 ? first_value : next;
}

int failed_takedown_counter(int counter, bool online, int random_step) {
  if (online) return counter + random_step - 2;
  return std::max(0, counter - 2);
}

float smooth_towards(float current, float target, float& velocity, float smooth_time, float dt) {
  float omega = 2 / smooth_time;
  float x = omega * dt;
  // Approximates exp(-x) and stays between 0 and 1, so a long step cannot make the value diverge.
  float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float result = target + (change + temp) * decay;
  // No overshoot past the target.
  if ((target - current > 0) == (result > target)) {
    result = target;
    velocity = 0;
  }
  return result;
}

}  // namespace zub
