// A coach reacts to the heavy blows alone, and his own fighter's hurt comes before the other's.
#include <gtest/gtest.h>

#include "fightflow/corner_coach.h"

namespace zub {
namespace {

TEST(CornerCoach, ReactsToHeavyBlowsAndMindsHisOwnFighterFirst) {
  struct Case {
    float own_loss, other_loss;
    CoachReaction expected;
  };
  const Case cases[] = {
      {0, 0, CoachReaction::none},
      {kHeavyBlow - 1, kHeavyBlow - 1, CoachReaction::none},  // a jab each way
      {0, kHeavyBlow, CoachReaction::cheer},
      {kHeavyBlow, 0, CoachReaction::wince},
      {kHeavyBlow, 3 * kHeavyBlow, CoachReaction::wince},
      {-kHeavyBlow, 0, CoachReaction::none},  // healed in the break
  };
  for (const Case& c : cases)
    EXPECT_EQ(coach_reaction(c.own_loss, c.other_loss), c.expected) << c.own_loss << " " << c.other_loss;
}

}  // namespace
}  // namespace zub
