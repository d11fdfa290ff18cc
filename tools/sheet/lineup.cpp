/*
 * Builds a small lit scene of its own, stands the named fighters in a row facing the camera, lets
 * them idle for a fixed number of frames and saves one picture. Names are looked up in the roster
 * loaded from the content folder. A failure at any fighter returns before a picture is written.
 */
#include "lineup.h"

#include <cstdio>

#include "fighter/fighter_display.h"
#include "fighter/templates.h"
#include "platform/render/camera.h"
#include "platform/render/image_io.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/renderer.h"
#include "platform/render/shapes.h"
#include "platform/scene/engine.h"

namespace zub::sheet {

namespace {
constexpr float kSpacing = 1.05f;  // metres between neighbours
constexpr int kIdleFrames = 50;    // into the idle, past its first cross-fade
}  // namespace

bool draw_lineup(const std::vector<std::string>& fighters, const std::filesystem::path& content,
                 const std::filesystem::path& out) {
  const Templates roster = load_templates(content);
  Engine engine;
  Renderer view{engine, WindowOptions{"zub-sheet", {1280, 720}, false}};
  // The scene's own builder is empty; the floor, lights, camera and fighters are all created
  // below, once it is active.
  Engine::register_scene("Lineup", [](Scene&) {});
  engine.load_scene_now("Lineup");
  Scene& scene = *engine.active_scene();

  auto& settings = scene.extension<RenderSettings>();
  settings.ambient_sky = {0.22f, 0.22f, 0.26f};
  Object* floor = scene.create("Floor");
  auto canvas = std::make_shared<Material>(Shading::lit);
  canvas->set_color("_Color", {0.16f, 0.16f, 0.18f, 1});
  floor->add<MeshRenderer>(shapes::plane({12, 8}), std::vector{canvas});
  Object* key = scene.create("Key");
  key->set_position({2, 4, 4});
  key->look_at({0, 1, 0});
  auto* light = key->add<Light>();
  light->shadows = true;
  light->intensity = 1.1f;
  Object* rim = scene.create("Rim");
  rim->set_position({-2, 3, -4});
  rim->look_at({0, 1, 0});
  rim->add<Light>()->color = {0.55f, 0.62f, 0.8f};
  Object* eye = scene.create("Camera");
  eye->set_position({0, 1.25f, 5.2f});
  eye->look_at({0, 0.95f, 0});
  auto* camera = eye->add<Camera>();
  camera->field_of_view = 40;
  camera->clear_color = {0.04f, 0.04f, 0.05f, 1};

  std::vector<FighterDisplay> shown(fighters.size());
  std::vector<FighterStats> records;
  for (std::size_t i = 0; i < fighters.size(); ++i) {
    const FighterStats* record = roster.fighters.get(fighters[i]);
    if (!record) {
      std::fprintf(stderr, "zub-sheet: no fighter \"%s\"\n", fighters[i].c_str());
      return false;
    }
    records.push_back(*record);
    shown[i].anchor = scene.create("Anchor " + fighters[i]);
    // The camera looks down -z, so the first fighter stands at +x, on the left of the picture.
    const float x = (float(fighters.size() - 1) / 2 - float(i)) * kSpacing;
    // The row is centred on x = 0: three fighters stand at 1.05, 0 and -1.05, and a single one at
    // 0.
    shown[i].anchor->set_position({x, 0, 0});
  }
  // Showing waits until every name has been found, so an unknown fighter ends the run before any
  // is dressed.
  for (std::size_t i = 0; i < fighters.size(); ++i)
    if (!shown[i].show(records[i])) return false;
  // The frames must run before the shot, as they carry the fighters into their idle.
  for (int f = 0; f < kIdleFrames; ++f) engine.frame(false);
  return view.shot(out);
}

}  // namespace zub::sheet
