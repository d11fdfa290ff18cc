/*
 * Checks wrap_step against a table of positions, steps and list lengths.
 */
#include "shell/browse.h"

#include <gtest/gtest.h>

namespace zub {
namespace {

TEST(Browse, StepsWrapAtBothEndsAndPositionsBeyondAListComeBack) {
  struct Case {
    int index, delta, count, expected;
  };
  // Position 7 in a list of 5 counts as 2, so one step gives 3; an empty list gives 0.
  const Case cases[] = {
      {0, -1, 5, 4}, {4, 1, 5, 0}, {2, 1, 5, 3}, {7, 1, 5, 3}, {-6, 0, 5, 4}, {3, -1, 0, 0}, {0, 1, 1, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(wrap_step(c.index, c.delta, c.count), c.expected)
        << c.index << " + " << c.delta << " of " << c.count;
  }
}

}  // namespace
}  // namespace zub
