/*
 * Decides whether a career win is celebrated by matching the reached stage exactly: 85 is big, 86
 * is none and 130 is the last stage.
 */
#include "fightflow/ending_rules.h"

#include <algorithm>
#include <array>

namespace zub {
namespace {

constexpr std::array<int, 12> kMilestones{60, 70, 80, 85, 90, 95, 100, 105, 110, 115, 120, 125};

}  // namespace

CareerCelebration career_celebration(int stage) {
  if (stage == kCareerLastStage) return CareerCelebration::last_stage;
  return std::find(kMilestones.begin(), kMilestones.end(), stage) != kMilestones.end()
             ? CareerCelebration::big
             : CareerCelebration::none;
}

}  // namespace zub
