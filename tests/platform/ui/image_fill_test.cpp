/*
 * Draws the toolkit into memory with SoftCanvas and checks single pixels, so the fill shapes and
 * the layer split are tested without a GPU. The first test changes one image for each case and
 * redraws it, and the second captures the layers' draw functions and calls them itself. Both place
 * their boxes at known pixels, which the sampled points rely on.
 */
#include <gtest/gtest.h>

#include "platform/ui/painter.h"
#include "support/soft_canvas.h"
#include "support/ui_fixture.h"

namespace zub::testing {
namespace {

// A white 200 x 200 image on black, filled part of the way; each case names points inside the image
// (fractions of it) that must be lit and points that must stay dark.
TEST_F(UiFixture, FillAmountsLightThePartTheySay) {
  struct Case {
    const char* name;
    Image::Fill fill;
    float amount;
    bool reversed;
    std::vector<glm::vec2> lit, dark;
  };
  // The radial cases fix the start and the direction: from the top, clockwise. An amount of 0.8
  // covers 288 degrees. The point (0.1, 0.55) lies at about 277 degrees and is lit, while (0.3,
  // 0.9) lies at about 333 and stays dark.
  const std::vector<Case> cases{
      {"horizontal quarter",
       Image::Fill::horizontal,
       0.25f,
       false,
       {{0.1f, 0.5f}, {0.2f, 0.9f}},
       {{0.3f, 0.5f}, {0.9f, 0.5f}}},
      {"from the right", Image::Fill::horizontal, 0.25f, true, {{0.9f, 0.5f}}, {{0.1f, 0.5f}, {0.7f, 0.5f}}},
      {"vertical most",
       Image::Fill::vertical,
       0.75f,
       false,
       {{0.5f, 0.1f}, {0.5f, 0.7f}},
       {{0.5f, 0.8f}, {0.5f, 0.95f}}},
      {"radial quarter",
       Image::Fill::radial,
       0.25f,
       false,
       {{0.75f, 0.75f}, {0.95f, 0.55f}},
       {{0.25f, 0.75f}, {0.75f, 0.25f}, {0.25f, 0.25f}}},
      {"radial most",
       Image::Fill::radial,
       0.8f,
       false,
       {{0.75f, 0.25f}, {0.25f, 0.25f}, {0.1f, 0.55f}},
       {{0.3f, 0.9f}}},
      {"empty", Image::Fill::horizontal, 0, false, {}, {{0.01f, 0.5f}, {0.5f, 0.5f}}},
  };
  // With the pivot at its lower left corner the image covers pixels 100 to 300 both ways, which is
  // where the 100 and 200 in px come from.
  auto* r = box(nullptr, {0, 0}, {100, 100}, {200, 200});
  r->pivot = {0, 0};
  auto* image = r->object().add<Image>();
  image->kind = Image::Kind::filled;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    image->fill = c.fill;
    image->fill_amount = c.amount;
    image->fill_reversed = c.reversed;
    // A new black canvas for each case, so no light from an earlier fill remains.
    SoftCanvas target(1280, 720);
    ui::draw(target, false);
    // The fraction (0.1, 0.5) reads pixel (120, 200). One channel is enough for white on black.
    const auto px = [&](glm::vec2 f) {
      return target.at(100 + static_cast<int>(f.x * 200), 100 + static_cast<int>(f.y * 200)).x;
    };
    for (auto p : c.lit) EXPECT_GT(px(p), 0.9f) << p.x << "," << p.y;
    for (auto p : c.dark) EXPECT_LT(px(p), 0.1f) << p.x << "," << p.y;
  }
}

// The toolkit's two layers: canvases behind the 3D view go to the back one, the rest to the front.
TEST_F(UiFixture, CanvasesGoToTheLayerOfTheirSide) {
  auto* back = box(nullptr, {0, 0}, {0, 0}, {100, 100});
  back->pivot = {0, 0};
  back->object().add<Image>()->color = {1, 0, 0, 1};
  Object* front_root = scene().create("Front");
  front_root->add<Canvas>();
  // This is the fixture's canvas, which holds the red box. The green square belongs to the second
  // canvas, which keeps its default side.
  canvas->behind_3d = true;
  Object* square = scene().create("Square", front_root);
  // Anchor and pivot are both the top right corner, so the square spans 1180 to 1280 by 620 to 720
  // and (1230, 670) is its middle.
  square->add<RectTransform>()->place({1, 1}, {1, 1}, {0, 0}, {100, 100});
  square->add<Image>()->color = {0, 1, 0, 1};
  std::vector<std::pair<float, std::function<void(Canvas2D&)>>> layers;
  // Stands in for the function that registers layers: it keeps each order and draw function so
  // that the test can run them one at a time.
  ui::add_layers([&](float order, std::function<void(Canvas2D&)> draw) {
    layers.emplace_back(order, std::move(draw));
    return static_cast<int>(layers.size());
  });
  ASSERT_EQ(layers.size(), 2u);
  EXPECT_LT(layers[0].first, layers[1].first);
  SoftCanvas behind(1280, 720), over(1280, 720);
  layers[0].second(behind);
  layers[1].second(over);
  EXPECT_EQ(behind.at(50, 50), glm::vec4(1, 0, 0, 1));
  EXPECT_EQ(behind.at(1230, 670), glm::vec4(0, 0, 0, 1));
  EXPECT_EQ(over.at(1230, 670), glm::vec4(0, 1, 0, 1));
  EXPECT_EQ(over.at(50, 50), glm::vec4(0, 0, 0, 1));
}

}  // namespace
}  // namespace zub::testing
