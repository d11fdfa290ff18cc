// Light, shadow and fog, read back from small pictures.
#include "render_fixture.h"

namespace zub::test {
namespace {

TEST_F(RenderTest, LitSphereIsBrighterOnTheLitSide) {
  camera({0, 0, -3}, {0, 0, 0});
  sun({1, 0, 0});  // shines toward +x: lights the sphere's -x side, the left of the picture
  solid(shapes::sphere(0.8f), {0, 0, 0}, {0.8f, 0.8f, 0.8f, 1});
  draw();
  EXPECT_GT(brightness(at(0.38f, 0.5f)), brightness(at(0.62f, 0.5f)) + 0.2f);
}

TEST_F(RenderTest, ShadowDarkensTheFloor) {
  camera({0, 4, -4}, {0, 0, 0});
  sun({0, -1, 0.001f}, true);
  solid(shapes::plane({8, 8}), {0, 0, 0}, {0.7f, 0.7f, 0.7f, 1});
  solid(shapes::box({1, 1, 1}), {0, 1.5f, 0}, {0.7f, 0.7f, 0.7f, 1});
  draw();
  // The box hangs over the floor's centre; the floor beside it is in the sun.
  Camera* cam = scene().find("Camera")->get<Camera>();
  const glm::vec3 under = cam->world_to_viewport({0, 0, -0.3f});
  const glm::vec3 beside = cam->world_to_viewport({2.5f, 0, -0.3f});
  EXPECT_LT(brightness(at(under.x, under.y)), brightness(at(beside.x, beside.y)) * 0.6f);
}

TEST_F(RenderTest, FogTintsTheFarObject) {
  auto& settings = scene().extension<RenderSettings>();
  settings.fog = FogMode::linear;
  settings.fog_color = {0, 0, 1};
  settings.fog_start = 2;
  settings.fog_end = 30;
  camera({0, 0, 0}, {0, 0, 1});
  solid(shapes::box({1, 1, 1}), {-1, 0, 3}, {1, 0, 0, 1}, Shading::unlit);
  solid(shapes::box({8, 8, 8}), {12, 0, 26}, {1, 0, 0, 1}, Shading::unlit);
  draw();
  Camera* cam = scene().find("Camera")->get<Camera>();
  const glm::vec3 near = cam->world_to_viewport({-1, 0, 2.5f}), far = cam->world_to_viewport({12, 0, 22});
  const glm::vec3 n = at(near.x, near.y), f = at(far.x, far.y);
  EXPECT_GT(n.x, 0.8f);
  EXPECT_LT(n.z, 0.2f);
  EXPECT_GT(f.z, f.x);  // mostly fog
}

}  // namespace
}  // namespace zub::test
