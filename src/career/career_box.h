#pragma once
// What the page box of the career map pays, by its number (stages won / 5).
#include "career/career_content.h"

namespace zub {

struct BoxReward {
  int gold = 0;
  int ability_points = 0;
  int boosts = 0;
};

// Gold rises by a step a box to box 19; box 20 pays its own amount, later boxes a fixed one, and the
// last box (`last_box`, the one after the title fight) the most.
BoxReward career_box_reward(int box, int last_box, const BoxRewards& table);

}  // namespace zub
