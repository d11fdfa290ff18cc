// The picture as a whole: the camera's colour correction, and a 3D view drawn at another resolution.
#include <functional>

#include "render_fixture.h"

namespace zub::test {
namespace {

// Draws small scenes offscreen through RenderTest and judges single pixels read back from the
// image. One test turns on one colour correction setting at a time and then switches it off; the
// other lowers the resolution of the 3D view and checks that a 2D layer keeps the window's pixels.
TEST_F(RenderTest, ColorCorrectionChangesThePictureWhileEnabled) {
  Camera* cam = camera({0, 0, -3}, {0, 0, 0});
  solid(shapes::box({4, 4, 1}), {0, 0, 0}, {0.8f, 0.2f, 0.2f, 1}, Shading::unlit);
  auto* grade = cam->object().add<ColorCorrection>();
  struct Case {
    const char* property;
    float value;
    std::function<bool(glm::vec3)> holds;
  };
  const Case cases[] = {
      {"saturation", 0,
       [](glm::vec3 c) { return std::abs(c.x - c.y) < 0.02f && std::abs(c.y - c.z) < 0.02f; }},
      {"exposure", -3, [](glm::vec3 c) { return c.x < 0.45f; }},
      {"contrast", 2, [](glm::vec3 c) { return c.x > 0.97f && c.y < 0.05f; }},
  };
  for (const Case& c : cases) {
    // Back to neutral first, or the exposure of -3 would still darken the contrast case.
    grade->exposure = 0;
    grade->contrast = grade->saturation = 1;
    ASSERT_TRUE(grade->set_float(c.property, c.value));
    grade->set_enabled(true);
    draw();
    EXPECT_TRUE(c.holds(at(0.5f, 0.5f))) << c.property;
    grade->set_enabled(false);
    draw();
    EXPECT_NEAR(at(0.5f, 0.5f).x, 0.8f, 0.02f) << c.property << " switched off";
  }
  EXPECT_FALSE(grade->set_float("sharpness", 1));
  EXPECT_TRUE(grade->set_color("tint", {1, 0, 0, 1}));
}

TEST_F(RenderTest, ResolutionScalesTheViewNotTheWindow) {
  camera({0, 0, -3}, {0, 0, 0});
  solid(shapes::sphere(1), {0, 0, 0}, {1, 1, 1, 1}, Shading::unlit);
  // About a quarter of the 160 x 90 window each way, so a layer drawn at this size would spread
  // one pixel over four.
  view.set_resolution({40, 22});
  view.add_layer(1, [](Canvas2D& c) {
    const glm::vec4 g{0, 1, 0, 1};
    const Vertex2D quad[6] = {{{0, 0}, {0, 0}, g}, {{1, 0}, {1, 0}, g}, {{1, 1}, {1, 1}, g},
                              {{0, 0}, {0, 0}, g}, {{1, 1}, {1, 1}, g}, {{0, 1}, {0, 1}, g}};
    c.draw(quad, nullptr, {0, 0, 1e4f, 1e4f});
  });
  draw();
  EXPECT_EQ(image.width, 160);
  EXPECT_EQ(image.height, 90);
  EXPECT_GT(brightness(at(0.5f, 0.5f)), 0.9f) << "the view fills the window";
  EXPECT_GT(at(0, 0).y, 0.9f) << "a one-pixel layer stays one window pixel";
  // Column 1 or 2, depending on float rounding; both lie outside a one-pixel quad.
  EXPECT_LT(at(2.0f / 159, 0).y, 0.1f);
}

}  // namespace
}  // namespace zub::test
