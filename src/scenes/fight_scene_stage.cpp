// The ring's lamps (the stage light that the venue tool draws with too) and the corner stool.
#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/mesh_combine.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/shapes.h"
#include "platform/render/stage_lights.h"
#include "platform/scene/scene.h"
#include "scenes/fight_scene_parts.h"

#include <cmath>

namespace zub {

void build_ring_lights(Scene& scene) { build_stage_lights(scene); }

Object* build_stool(Scene& scene, Object* parent, glm::vec3 at) {
  // A round seat at the height the corner pose sits at, on three splayed legs.
  static const auto seat = shapes::cylinder(0.2f, 0.05f, 20), leg = shapes::cylinder(0.022f, 0.56f, 8);
  std::vector<CombineEntry> parts{{seat.get(), glm::translate(glm::mat4(1), {0, 0.5f, 0})}};
  for (int i = 0; i < 3; ++i) {
    const float a = glm::radians(120.0f * static_cast<float>(i));
    const glm::vec3 foot(0.19f * std::sin(a), 0, 0.19f * std::cos(a));
    parts.push_back({leg.get(), glm::translate(glm::mat4(1), foot) *
                                    glm::rotate(glm::mat4(1), 0.25f, glm::cross(glm::vec3(0, 1, 0), -foot))});
  }
  auto wood = std::make_shared<Material>(Shading::lit, "Stool");
  wood->set_color("_Color", {0.16f, 0.15f, 0.15f, 1});
  wood->set_float("_Glossiness", 0.4f);
  Object* stool = scene.create("Stool", parent);
  stool->set_position(at);
  stool->add<MeshRenderer>(combine_meshes(parts), std::vector{wood});
  return stool;
}

Object* build_water_bottle(Scene& scene) {
  // A squeeze bottle: a clear blue body, a white shoulder and a spout, about a hand and a half tall.
  static const auto body = shapes::cylinder(0.034f, 0.17f, 16),
                    shoulder = shapes::cylinder(0.026f, 0.025f, 16),
                    spout = shapes::cylinder(0.009f, 0.03f, 8);
  std::vector<CombineEntry> bottle{{body.get(), glm::mat4(1)}};
  std::vector<CombineEntry> cap{{shoulder.get(), glm::translate(glm::mat4(1), {0, 0.17f, 0})},
                                {spout.get(), glm::translate(glm::mat4(1), {0, 0.195f, 0})}};
  auto plastic = std::make_shared<Material>(Shading::lit, "Bottle");
  plastic->set_color("_Color", {0.35f, 0.62f, 0.95f, 1});
  plastic->set_float("_Glossiness", 0.8f);
  auto white = std::make_shared<Material>(Shading::lit, "BottleCap");
  white->set_color("_Color", {0.92f, 0.92f, 0.9f, 1});
  Object* root = scene.create("GlasGO");
  Object* b = scene.create("Bottle", root);
  b->add<MeshRenderer>(combine_meshes(bottle), std::vector{plastic});
  Object* c = scene.create("Cap", root);
  c->add<MeshRenderer>(combine_meshes(cap), std::vector{white});
  root->set_active(false);
  return root;
}

}  // namespace zub
