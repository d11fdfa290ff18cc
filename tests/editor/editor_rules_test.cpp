// The editor's sliders and name limit.
#include <gtest/gtest.h>

#include "editor/editor_rules.h"

namespace zub::editor {
namespace {

TEST(BodyWeight, FatBelowTheMiddleMuscleAboveItTheMiddleweightHalved) {
  struct Case {
    float value;
    bool middleweight;
    float fat, muscle;
    bool heavy_normal;
  };
  // Without the middleweight flag, fat is 200 times the distance below 0.5: (0.5 - 0.1) * 200 =
  // 80. With the flag the two rows end at 50, from 80 as well as from 100, which fits a limit of
  // 50 rather than a division. The heavy_normal flag is set at fat 80 and 100 but not at 40.
  const Case cases[] = {
      {0.1f, false, 80, 0, true},   {0.1f, true, 50, 0, false}, {0.5f, false, 0, 0, false},
      {1.0f, false, 0, 100, false}, {1.0f, true, 0, 50, false}, {0.3f, false, 40, 0, false},
      {0.0f, false, 100, 0, true},
  };
  for (const Case& c : cases) {
    const BodyWeight w = body_weight(c.value, c.middleweight);
    EXPECT_NEAR(w.fat, c.fat, 1e-3) << c.value << " " << c.middleweight;
    EXPECT_NEAR(w.muscle, c.muscle, 1e-3) << c.value << " " << c.middleweight;
    EXPECT_EQ(w.heavy_normal, c.heavy_normal) << c.value << " " << c.middleweight;
  }
}

TEST(BodyHeight, EachWeightClassLosesItsOwnRangeAndNoFlagKeepsTheLastHeight) {
  // The heavy rows fit 195 - 10 * value, so 0.33 gives 191.7; the middle rows fit 195 - 20 *
  // value. Storing cuts the fraction off instead of rounding, hence 191.
  EXPECT_NEAR(body_height(0.33f, {.heavy = true}, 0), 191.7f, 1e-3);
  EXPECT_EQ(stored_height(body_height(0.33f, {.heavy = true}, 0)), 191);
  EXPECT_FLOAT_EQ(body_height(1, {.light = true}, 0), 180);
  EXPECT_FLOAT_EQ(body_height(1, {.middle = true}, 0), 175);
  EXPECT_FLOAT_EQ(body_height(0, {.middle = true}, 0), 195);
  // With no class flag set, the slider is ignored and the third argument comes back unchanged.
  EXPECT_FLOAT_EQ(body_height(0.5f, {}, 183), 183);
  EXPECT_FLOAT_EQ(body_height(1, {.light = true, .heavy = true}, 0), 185) << "a later flag overrides";
}

TEST(NameLimit, CountsCharactersNotBytes) {
  EXPECT_EQ(character_count("Rookie"), 6u);
  EXPECT_EQ(character_count("Δημήτριος"), 9u);
  EXPECT_EQ(character_count("山田太郎"), 4u);
  // The second argument is the text before the edit, returned when the new text is longer than ten
  // characters.
  EXPECT_EQ(accept_name("ΔημήτριοςΚ", "Δ"), "ΔημήτριοςΚ") << "ten two-byte characters fit";
  EXPECT_EQ(accept_name("ΔημήτριοςΚΛ", "ΔημήτριοςΚ"), "ΔημήτριοςΚ") << "an eleventh does not";
  EXPECT_EQ(accept_name("Abcdefghijk", "Abcdefghij"), "Abcdefghij");
  EXPECT_EQ(accept_name("", "Rookie"), "") << "a field may be emptied";
}

}  // namespace
}  // namespace zub::editor
