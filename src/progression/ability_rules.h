#pragma once
// The arithmetic of raising attributes with ability points and training.
#include <array>

namespace zub {

inline constexpr float kMostAttribute = 2000;  // no attribute goes above it
inline constexpr float kFactorDecay = 0.91f;   // per hundred points above the first hundred
inline constexpr int kFactorSteps = 21;        // the table's entries, 0.91^0 to 0.91^20

// The diminishing factor table: entry k is 0.91 to the power k, in single precision.
std::array<float, kFactorSteps> factor_table();

// The factor of a gain on an attribute of value v: the entry at (v - 100) / 100 cut toward zero, so 1
// below 200 (and below 100), 0.91 from 200, 0.91^19 at 2000.
float attribute_factor(float v);

// The points one press spends, by the balance: 1 up to 100, 5 up to 199, 10 up to 499, then 25.
constexpr int spend_step(int balance) {
  if (balance <= 100) return 1;
  if (balance <= 199) return 5;
  if (balance <= 499) return 10;
  return 25;
}

// An attribute after spending `step` points on it: the gain is factor × step × training boost, capped
// at the template's value and at the most.
float spent_gain(float value, float template_value, int step, float training_boost);

// An attribute after a training gain g: Health takes its factor, the others not; no template cap, only
// the most. `health` picks the rule.
float trained_gain(float value, float g, bool health);

}  // namespace zub
