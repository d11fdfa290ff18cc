/*
 * Computes raised attribute values from the arguments alone, with a factor table built on the
 * first use and then kept.
 */
#include "progression/ability_rules.h"

#include <algorithm>

namespace zub {

std::array<float, kFactorSteps> factor_table() {
  std::array<float, kFactorSteps> table{};
  table[0] = 1;
  for (int k = 1; k < kFactorSteps; ++k) table[k] = table[k - 1] * kFactorDecay;
  return table;
}

float attribute_factor(float v) {
  static const auto table = factor_table();
  const int k = static_cast<int>((v - 100.0f) / 100.0f);  // cut toward zero: 0 below 200
  // The clamp keeps the index inside the table: a value of 5000 gives 49 and is held at 20.
  return table[static_cast<std::size_t>(std::clamp(k, 0, kFactorSteps - 1))];
}

// For example, 250 with step 10 and boost 1 has factor 0.91 and becomes 259.1, or 255 if that is
// the template's value.
float spent_gain(float value, float template_value, int step, float training_boost) {
  float raised = value + attribute_factor(value) * static_cast<float>(step) * training_boost;
  if (raised >= template_value) raised = template_value;
  if (raised >= kMostAttribute) raised = kMostAttribute;
  return raised;
}

float trained_gain(float value, float g, bool health) {
  const float raised = value + (health ? attribute_factor(value) * g : g);
  return std::min(raised, kMostAttribute);
}

}  // namespace zub
