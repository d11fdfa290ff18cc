// The screen scaler's level choice and anchored rectangles, and where the loading indicator's picture
// lands as it spins.
#include <gtest/gtest.h>

#include "online/loading_indicator.h"
#include "online/screen_ctrl.h"

namespace zub {
namespace {

TEST(ScreenScale, TheDensityPicksTheLastLevelWhoseThresholdItPasses) {
  const std::vector<float> thresholds{0, 210};
  struct Case {
    float density;
    int current, expected;
  } cases[] = {{160, 0, 0}, {210, 0, 0}, {320, 0, 1}, {0, 0, 0}, {1, 1, 1}, {0.5f, 1, 1}};
  for (const Case& c : cases)
    EXPECT_EQ(scale_level(thresholds, c.density, c.current), c.expected) << c.density << " dpi";
}

TEST(ScreenScale, RectanglesAreScaledAndAnchoredToTheirCorner) {
  const ScreenLayout portrait{{1080, 1920}, 2, {0, 0, 0}};
  EXPECT_EQ(portrait.centered({0, 0, 32, 32}), (ScreenRect{540 - 32, 960 - 32, 64, 64}));
  EXPECT_EQ(portrait.top_right({10, 10, 100, 50}), (ScreenRect{1080 - 220, 20, 200, 100}));
  EXPECT_EQ(portrait.bottom_left({10, 10, 100, 50}), (ScreenRect{20, 1920 - 120, 200, 100}));
  EXPECT_EQ(portrait.bottom_right({10, 10, 100, 50}), (ScreenRect{1080 - 220, 1920 - 120, 200, 100}));
  // The layout's origin is taken off every anchored rectangle.
  const ScreenLayout moved{{1080, 1920}, 1, {100, 50, 0}};
  EXPECT_EQ(moved.top_left({10, 10, 20, 20}), (ScreenRect{-90, -40, 20, 20}));
  EXPECT_EQ(moved.full_screen(), (ScreenRect{-100, -50, 1080, 1920}));
  EXPECT_EQ(moved.scaled({10, 10, 20, 20}), (ScreenRect{10, 10, 20, 20}));
  // Halves round to the even neighbour: a width of 5 centres on 2, an odd screen on its even half.
  const ScreenLayout odd{{101, 7}, 1, {0, 0, 0}};
  EXPECT_EQ(odd.centered({0, 0, 5, 3}), (ScreenRect{50 - 2, 4 - 2, 5, 3}));
}

TEST(ScreenScale, TheIndicatorSpinsInPlaceAboutTheLayoutsOrigin) {
  const ScreenLayout layout{{1280, 720}, 2, {640, 360, 0}};
  const glm::vec2 offset{100, 50};  // unscaled, so its centre lands at (200, 100)
  for (float degrees : {0.0f, 37.0f, 90.0f, 200.0f}) {
    const auto corners = indicator_corners(layout, {32, 32}, offset, degrees);
    const glm::vec2 middle = (corners[0] + corners[2]) / 2.0f;
    EXPECT_NEAR(middle.x, 200, 1e-3) << degrees;
    EXPECT_NEAR(middle.y, 100, 1e-3) << degrees;
    EXPECT_NEAR(glm::distance(corners[0], corners[1]), 64, 1e-3) << "scaled, not stretched";
  }
  // Unturned, the picture is upright: its bottom corners lie below its top ones (y grows downwards).
  const auto upright = indicator_corners(layout, {32, 32}, offset, 0);
  EXPECT_NEAR(upright[0].y, 132, 1e-3);
  EXPECT_NEAR(upright[3].y, 68, 1e-3);
  const auto quarter = indicator_corners(layout, {32, 32}, offset, 90);
  EXPECT_NEAR(quarter[0].x, 200 - 32, 1e-3) << "a quarter turn clockwise brings the bottom left to the left";
}

}  // namespace
}  // namespace zub
