/*
 * Picks a box's gold by its number; ability points and boosts are the same for every box.
 */
#include "career/career_box.h"

namespace zub {
namespace {
constexpr int kRisingBoxes = 20;  // boxes 0 to 19 rise
}

BoxReward career_box_reward(int box, int last_box, const BoxRewards& table) {
  BoxReward reward{0, table.ability_points, table.boosts};
  // Tested first, so the last box keeps its own pay whatever its number. Otherwise, with
  // first_gold 100 and gold_step 10, box 3 pays 130.
  if (box == last_box)
    reward.gold = table.last_gold;
  else if (box < kRisingBoxes)
    reward.gold = table.first_gold + table.gold_step * (box < 0 ? 0 : box);
  else if (box == kRisingBoxes)
    reward.gold = table.box_20_gold;
  else
    reward.gold = table.late_gold;
  return reward;
}

}  // namespace zub
