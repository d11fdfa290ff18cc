/*
 * Stateless stamina and recovery steps: callers pass the current values in and store the results
 * themselves.
 */
#include "fight/stamina_rules.h"

#include <algorithm>

namespace zub {

float start_energy_regen(float start_energy) { return start_energy / 750 + 0.7f; }
float restart_energy_regen(float start_energy) { return start_energy / 35 + 8; }

float energy_change(float amount, bool computer) {
  return amount * (computer ? kComputerEnergyFactor : kPlayerEnergyFactor);
}

float Curve::evaluate(float x) const {
  if (keys.empty()) return 1;
  if (x <= keys.front().x) return keys.front().y;
  if (x >= keys.back().x) return keys.back().y;
  // The two returns above leave x strictly between the end keys, so both neighbours exist and
  // their x values differ. On the default curve, 0.25 lies halfway from 0.35 to 1 and gives 0.675.
  auto after =
      std::upper_bound(keys.begin(), keys.end(), x, [](float v, const glm::vec2& k) { return v < k.x; });
  auto before = after - 1;
  float t = (x - before->x) / (after->x - before->x);
  return before->y + t * (after->y - before->y);
}

Curve default_stamina_curve() { return Curve{{{0, 0.35f}, {0.5f, 1}, {1, 0.8f}}}; }

float regen_energy(float energy, float start_energy, const Curve& curve, float regen) {
  // A start of zero or less counts as full, which avoids dividing by zero.
  float t = start_energy > 0 ? std::min(energy / start_energy, 1.0f) : 1.0f;
  return std::clamp(energy + curve.evaluate(t) * regen, 0.0f, std::max(start_energy, 0.0f));
}

Recovery recover(float life, float pool, float amount) {
  if (pool <= 0) return {life, 0};
  // Life 100, pool 5, amount 8 gives life 105 and pool -3; the next call turns that pool into 0.
  return {std::min(std::max(life + amount, 0.0f), life + pool), pool - amount};
}

float critical_tint(int counter, int threshold) {
  return threshold != 0 ? static_cast<float>(counter) / static_cast<float>(threshold) : 0.0f;
}

}  // namespace zub
