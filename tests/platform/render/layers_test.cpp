// Screen layers against cameras: the order decides what covers what.
#include "render_fixture.h"

namespace zub::test {
namespace {

// Draws flat coloured rectangles through Canvas2D and checks how they stack with a camera's
// picture and how GlCanvas groups them into draw calls. fill makes each rectangle from two
// triangles, with no texture and a clip too large to cut anything. Its calls therefore share
// texture and clip, which the batch count relies on.
void fill(Canvas2D& canvas, Rect r, glm::vec4 color) {
  const Vertex2D a{{r.x, r.y}, {0, 0}, color}, b{{r.x + r.w, r.y}, {1, 0}, color},
      c{{r.x + r.w, r.y + r.h}, {1, 1}, color}, d{{r.x, r.y + r.h}, {0, 1}, color};
  const Vertex2D quad[6] = {a, b, c, a, c, d};
  canvas.draw(quad, nullptr, {0, 0, 1e5f, 1e5f});
}

TEST_F(RenderTest, LayersBeforeACameraAreCoveredAndAfterItCover) {
  Camera* cam = camera({0, 0, -3}, {0, 0, 0}, 1);
  cam->clear = ClearMode::depth;  // keeps the layer drawn before it
  solid(shapes::sphere(1), {0, 0, 0}, {1, 0, 0, 1}, Shading::unlit);
  // Orders 0 and 2 lie on either side of the camera's 1.
  view.add_layer(0, [](Canvas2D& c) { fill(c, {0, 0, float(c.size().x), float(c.size().y)}, {0, 0, 1, 1}); });
  view.add_layer(2, [](Canvas2D& c) {
    // On a canvas 160 wide the stripe covers 72 to 80, so the sample at 0.47 (75.2) hits it and
    // the one at 0.6 (96) does not.
    fill(c, {float(c.size().x) * 0.45f, 0, 8, float(c.size().y)}, {0, 1, 0, 1});
  });
  draw();
  const glm::vec3 behind = at(0.05f, 0.5f), model = at(0.6f, 0.5f), over = at(0.47f, 0.5f);
  EXPECT_GT(behind.z, 0.9f) << "the first layer shows where there is no model";
  EXPECT_GT(model.x, 0.9f) << "the model stands in front of the first layer";
  EXPECT_LT(model.z, 0.1f);
  EXPECT_GT(over.y, 0.9f) << "the second layer covers the model";
}

TEST_F(RenderTest, CanvasBatchesTrianglesOfOneTextureAndClip) {
  GlCanvas canvas;
  view.start();
  canvas.begin({160, 90});
  for (int i = 0; i < 10; ++i) fill(canvas, {float(i) * 10, 0, 8, 8}, {1, 1, 1, 1});
  fill(canvas, {0, 20, 8, 8}, {1, 1, 1, 1});
  canvas.draw(std::vector<Vertex2D>(3), nullptr, {0, 0, 50, 50});  // another clip: a second batch
  canvas.end();
  // The eleven rectangles make one batch, and the triangle with the 50 by 50 clip makes the other.
  EXPECT_EQ(canvas.draw_calls(), 2);
}

}  // namespace
}  // namespace zub::test
