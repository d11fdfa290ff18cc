#pragma once
// A small picture drawn offscreen and read back, for the renderer's tests.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/render/camera.h"
#include "platform/render/gl_canvas.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/renderer.h"
#include "platform/render/shapes.h"
#include "platform/scene/engine.h"

namespace zub::test {

class RenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::register_scene("RenderTest", [](Scene&) {});
    engine.load_scene_now("RenderTest");
  }
  Scene& scene() { return *engine.active_scene(); }

  // A camera at position looking at target.
  Camera* camera(glm::vec3 position, glm::vec3 target, float depth = 0) {
    Object* o = scene().create("Camera");
    o->set_position(position);
    o->look_at(target);
    auto* c = o->add<Camera>();
    c->depth = depth;
    c->clear_color = {0, 0, 0, 1};
    return c;
  }
  Light* sun(glm::vec3 direction, bool shadows = false) {
    Object* o = scene().create("Sun");
    o->look_at(direction);
    auto* l = o->add<Light>();
    l->shadows = shadows;
    return l;
  }
  MeshRenderer* solid(std::shared_ptr<Mesh> mesh, glm::vec3 position, glm::vec4 color,
                      Shading shading = Shading::lit) {
    Object* o = scene().create(mesh->name);
    o->set_position(position);
    auto m = std::make_shared<Material>(shading);
    m->set_color("_Color", color);
    m->set_float("_Glossiness", 0);
    return o->add<MeshRenderer>(std::move(mesh), std::vector{m});
  }
  // Draws; with ZUB_TEST_PICTURES set to a folder, also writes the picture there to be looked at.
  void draw() {
    image = view.capture();
    if (const char* folder = std::getenv("ZUB_TEST_PICTURES"))
      save_png(std::filesystem::path(folder) /
                   (std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".png"),
               image);
  }
  // The pixel at a fraction of the picture from the bottom left.
  glm::vec3 at(float x, float y) const {
    const int px = int(x * float(image.width - 1)), py = int(y * float(image.height - 1));
    const std::uint8_t* p = &image.rgba[std::size_t(py * image.width + px) * 4];
    return glm::vec3(p[0], p[1], p[2]) / 255.0f;
  }
  static float brightness(glm::vec3 c) { return (c.x + c.y + c.z) / 3; }

  Engine engine;
  Renderer view{engine, WindowOptions{"test", {160, 90}, false}};
  Bitmap image;
};

}  // namespace zub::test
