/*
 * Draws a seeded random number against a percentage, either on request or each time a timer passes
 * its interval.
 */
#include "fightflow/chance_roll.h"

#include "platform/random.h"

namespace zub {

bool roll_chance(float percentage) {
  return roll_succeeds(percentage, random().range(kRollLow, kRollHigh + 1));
}

bool ChanceTimer::advance(float frame_seconds) {
  RandomTimer += frame_seconds;
  // Reaching the interval exactly does not roll yet.
  if (RandomTimer <= Interval) return false;
  RandomTimer = 0;
  return roll_chance(RandomRangePercentage);
}

}  // namespace zub
