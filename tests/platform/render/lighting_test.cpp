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

TEST_F(RenderTest, NormalMapTiltsTowardItsPicturesRightAndUp) {
  struct Case {
    const char* tilt;
    std::uint8_t rgb[3];  // the map's one texel
    glm::vec3 lit_from;   // the side that should be brighter
  };
  const Case cases[] = {
      {"red tilts along +u", {230, 128, 200}, {1, 0, 0}},
      {"green tilts along +v", {128, 230, 200}, {0, 0, 1}},
  };
  Object* cam = scene().create("Camera");
  cam->set_position({0, 3, 0});
  cam->set_euler_angles({90, 0, 0});  // looking down, +z up the picture
  cam->add<Camera>()->clear_color = {0, 0, 0, 1};
  MeshRenderer* floor = solid(shapes::plane({4, 4}), {0, 0, 0}, {0.6f, 0.6f, 0.6f, 1});
  Light* light = sun({1, 0, 0});
  for (const Case& c : cases) {
    const std::uint8_t texel[4] = {c.rgb[0], c.rgb[1], c.rgb[2], 255};
    floor->material()->set_texture("_NormalMap", Texture::from_rgba(1, 1, texel, false));
    float seen[2];
    for (int side = 0; side < 2; ++side) {
      const glm::vec3 from = c.lit_from * (side ? -1.0f : 1.0f);
      light->object().look_at(-from - glm::vec3(0, 1, 0));
      draw();
      seen[side] = brightness(at(0.5f, 0.5f));
    }
    EXPECT_GT(seen[0], seen[1] + 0.05f) << c.tilt;
  }
}

}  // namespace
}  // namespace zub::test
