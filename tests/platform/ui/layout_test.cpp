/*
 * Checks the screen rectangles that anchors, stretching, canvas scale and local scale produce.
 * Sizes are given in reference units for a 1280 x 720 screen, and the expected pixels are worked
 * out by hand from the window size. Each test runs a frame before reading screen_rect.
 */
#include <gtest/gtest.h>

#include "support/ui_fixture.h"

namespace zub::testing {
namespace {

// The window size has to reach the fixture's constructor, so the parameter is passed on there
// rather than set in the test body.
class AnchorTest : public UiFixture, public ::testing::WithParamInterface<glm::ivec2> {
 protected:
  AnchorTest() : UiFixture(GetParam()) {}
};

// A wallet at the top right, a back button at the top left and a full-width bar keep their corners
// and their reference size (scaled by the height) at every shape of window.
TEST_P(AnchorTest, CornersHoldAndSizesFollowTheHeight) {
  const glm::vec2 screen(GetParam());
  // At 2560 x 1080 this is 1.5: the wallet is 360 pixels wide and ends 36 from the right edge.
  const float s = screen.y / 720;
  auto* wallet = box(nullptr, {1, 1}, {-24, -16}, {240, 64});
  auto* back = box(nullptr, {0, 1}, {24, -16}, {64, 64});
  // The width of 0 is added to the distance between the anchors, which the next line spreads over
  // the whole screen. The bar is therefore as wide as the window.
  auto* bar = box(nullptr, {0, 0}, {0, 0}, {0, 80});
  bar->anchor_max = {1, 0};
  bar->pivot = {0.5f, 0};
  auto* inner = box(&wallet->object(), {0, 0}, {0, 0}, {0, 0});
  inner->stretch({8, 8, 8, 8});
  frames(1);

  const Rect w = wallet->screen_rect();
  EXPECT_NEAR(w.x + w.w, screen.x - 24 * s, 0.01f);
  EXPECT_NEAR(w.y + w.h, screen.y - 16 * s, 0.01f);
  EXPECT_NEAR(w.w, 240 * s, 0.01f);
  const Rect b = back->screen_rect();
  EXPECT_NEAR(b.x, 24 * s, 0.01f);
  EXPECT_NEAR(b.y + b.h, screen.y - 16 * s, 0.01f);
  const Rect f = bar->screen_rect();
  EXPECT_NEAR(f.w, screen.x, 0.01f);
  EXPECT_NEAR(f.h, 80 * s, 0.01f);
  const Rect i = inner->screen_rect();
  EXPECT_NEAR(i.x, w.x + 8 * s, 0.01f);
  EXPECT_NEAR(i.w, w.w - 16 * s, 0.01f);
  EXPECT_NEAR(i.h, w.h - 16 * s, 0.01f);
}

// Three shapes share a height and differ only in width, where the scale must stay 1; the last also
// changes the scale.
INSTANTIATE_TEST_SUITE_P(Aspects, AnchorTest,
                         ::testing::Values(glm::ivec2(960, 720), glm::ivec2(1280, 720), glm::ivec2(1680, 720),
                                           glm::ivec2(2560, 1080)));

TEST_F(UiFixture, MatchingTheWidthScalesByTheWidth) {
  input().set_screen_size({1680, 720});
  // The width alone now sets the scale, 1680 / 1280 = 1.3125, so 128 units become 168 pixels. By
  // height they would stay 128.
  canvas->match = 0;
  auto* r = box(nullptr, {0.5f, 0.5f}, {0, 0}, {128, 72});
  frames(1);
  EXPECT_NEAR(r->screen_rect().w, 128 * 1680.0f / 1280, 0.01f);
}

TEST_F(UiFixture, LocalScaleShrinksASubtreeAboutItsPivot) {
  auto* parent = box(nullptr, {0.5f, 0.5f}, {0, 0}, {200, 100});
  auto* child = box(&parent->object(), {1, 1}, {0, 0}, {40, 40});
  child->pivot = {1, 1};
  // Halved about its centre at x = 640, the parent spans 590 to 690. The child shrinks from 40 to
  // 20 and stays in the parent's top right corner.
  parent->object().set_local_scale({0.5f, 0.5f, 1});
  frames(1);
  EXPECT_NEAR(parent->screen_rect().w, 100, 0.01f);
  EXPECT_NEAR(parent->screen_rect().x, 590, 0.01f);
  EXPECT_NEAR(child->screen_rect().w, 20, 0.01f);
  EXPECT_NEAR(child->screen_rect().x + child->screen_rect().w, 690, 0.01f);
}

}  // namespace
}  // namespace zub::testing
