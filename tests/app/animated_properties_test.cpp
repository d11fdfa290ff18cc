// Clips animate the screen toolkit's fades and colours, lights and the camera, through the names that
// the program binds at start.
#include <gtest/gtest.h>

#include "../platform/animation/animation_fixture.h"
#include "app/animated_properties.h"
#include "platform/animation/animator.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/engine.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace zub::testing {
namespace {

TEST(AnimatedProperties, ClipsReachFadesColoursLightsAndTheLens) {
  // Stands in for the program's start, which binds the property names used in the clip.
  bind_animated_properties();
  ClipShelf shelf;
  // Some tracks rise and others fall, yet the halfway values are simple: 0.5 for those between 0
  // and 1, 1 for the intensity, 50 for the lens and the blend shape.
  shelf.add("show", R"({"duration": 1, "properties": [
    {"path": "Panel", "property": "alpha", "times": [0, 1], "values": [0, 1]},
    {"path": "Panel", "property": "color.g", "times": [0, 1], "values": [1, 0]},
    {"path": "Key", "property": "light.intensity", "times": [0, 1], "values": [0, 2]},
    {"path": "Key", "property": "light.color.b", "times": [0, 1], "values": [1, 0]},
    {"path": "Lens", "property": "field_of_view", "times": [0, 1], "values": [40, 60]},
    {"path": "Lens", "property": "saturation", "times": [0, 1], "values": [1, 0]},
    {"path": "Body", "property": "blend_shape.Fat", "times": [0, 1], "values": [0, 100]}]})");
  auto controller = shelf.controller(R"({"layers": [{"states": [{"name": "Show", "clip": "show"}]}]})");
  Engine engine;
  Image* image = nullptr;
  Light* light = nullptr;
  Camera* camera = nullptr;
  ColorCorrection* grade = nullptr;
  SkinnedMeshRenderer* body = nullptr;
  auto mesh = std::make_shared<Mesh>();
  mesh->positions = {glm::vec3(0), glm::vec3(1, 0, 0), glm::vec3(0, 1, 0)};
  mesh->indices = {0, 1, 2};
  // "Fat" is deliberately second: a lookup that ignored the name and took the first shape would
  // move "Thin" instead, and both weight checks at the end would fail.
  mesh->blend_shapes.push_back({"Thin", std::vector<glm::vec3>(3, glm::vec3(0.1f)), {}});
  mesh->blend_shapes.push_back({"Fat", std::vector<glm::vec3>(3, glm::vec3(0.1f)), {}});
  // The builder fills the pointers declared above through its reference capture, so they are null
  // until the scene has been loaded.
  Engine::register_scene("AnimatedProperties", [&](Scene& scene) {
    Object* root = scene.create("Root");
    Object* panel = scene.create("Panel", root);
    panel->add<RectTransform>();
    image = panel->add<Image>();
    light = scene.create("Key", root)->add<Light>();
    Object* lens = scene.create("Lens", root);
    camera = lens->add<Camera>();
    grade = lens->add<ColorCorrection>();
    body =
        scene.create("Body", root)->add<SkinnedMeshRenderer>(mesh, std::vector<std::shared_ptr<Material>>{});
    // The animator sits on Root because the clip's paths, such as "Panel" and "Lens", name Root's
    // children.
    root->add<Animator>(controller);
  });
  engine.load_scene_now("AnimatedProperties");
  // Thirty frames bring the one-second clip to about its middle.
  for (int i = 0; i < 30; ++i) engine.frame(false);
  EXPECT_NEAR(image->object().get<RectTransform>()->alpha, 0.5f, 0.02f);
  // The colours are vectors: "color.g" is read back as y, and the light's "color.b" as z.
  EXPECT_NEAR(image->color.y, 0.5f, 0.02f);
  EXPECT_NEAR(light->intensity, 1.0f, 0.04f);
  EXPECT_NEAR(light->color.z, 0.5f, 0.02f);
  EXPECT_NEAR(camera->field_of_view, 50, 0.4f);
  EXPECT_NEAR(grade->saturation, 0.5f, 0.02f);
  EXPECT_NEAR(body->blend_shape_weight(1), 50, 2);
  EXPECT_EQ(body->blend_shape_weight(0), 0);
}

}  // namespace
}  // namespace zub::testing
