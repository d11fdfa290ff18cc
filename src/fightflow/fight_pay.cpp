#include "fightflow/fight_pay.h"

#include <algorithm>

namespace zub {

float silver_points(const SilverFight& f) {
  // A strength of zero (a record not yet loaded) counts as the smallest one, not as a division by zero.
  const float own = std::max(f.player_strength, 1.0f);
  float points =
      ((f.opponent_strength * kSilverStrengthFactor / own + kSilverBase) +
       kSilverPerKick * static_cast<float>(f.kicks) + kSilverPerPunch * static_cast<float>(f.punches)) *
      kSilverShare;
  if (f.lost) points /= kSilverLossDivisor;
  if (f.quick_fight) points *= kSilverQuickFightShare;
  return points;
}

int gold_index(float player_strength) {
  const int index = static_cast<int>(player_strength / kGoldStrengthPerEntry);
  return std::clamp(index, 0, kGoldEntries - 1);
}

int ladder_gold(float player_strength, bool tournament) {
  const int entry = kGoldFirst + kGoldStep * gold_index(player_strength);
  return tournament ? entry / 2 : entry;
}

}  // namespace zub
