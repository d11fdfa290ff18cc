// zub-venue-look: draws a baked venue with two baked fighters from the fight camera and from above,
// writes the pictures and times the fight view.
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include <CLI/CLI.hpp>

#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/model.h"
#include "platform/render/renderer.h"
#include "platform/render/stage_lights.h"
#include "platform/resources/resources.h"
#include "platform/scene/engine.h"

namespace {

using namespace zub;

struct View {
  const char* name;
  glm::vec3 from, at;
};

// The fight scene's lamps; the gym is a bright room with thinner air.
void light_venue(Scene& scene, bool gym) {
  StageAir air;
  if (gym) air = {{0.22f, 0.22f, 0.24f}, {0.08f, 0.08f, 0.09f}, 0.01f};
  build_stage_lights(scene, air);
}

struct Kit {
  const char* skin;
  const char* gloves;  // also the name of the matching shorts
  const char* hair;    // the one hair style shown
};

// Shows one hair style and no beard or spare shorts, and puts the kit's textures on.
void dress(Object& o, const Kit& kit) {
  const std::string& name = o.name();
  if (name.rfind("Short", 0) == 0 && name != "Shorts") o.set_active(name == kit.hair);
  if (name == "Afro" || name == "Braid" || name == "Ponytail" || name == "Bob" || name == "FullBeard" ||
      name == "Goatee" || name == "Stubble")
    o.set_active(name == kit.hair);
  if (auto* r = o.get<MeshRenderer>())
    for (auto& m : r->materials) {
      if (m->name == "Body") {
        auto skin = Texture::load(std::string("Skins/") + kit.skin);
        m->set_texture("_DiffuseBase", skin);
        m->set_main_texture(skin);
      }
      if (m->name.rfind("Hair", 0) == 0) m->set_color("_Color", {0.16f, 0.11f, 0.08f, 1});
      if (m->name == "Gloves") m->set_main_texture(Texture::load(std::string("Gloves/") + kit.gloves));
      if (m->name == "Shorts") m->set_main_texture(Texture::load(std::string("Shorts/") + kit.gloves));
    }
  for (Object* child : o.children()) dress(*child, kit);
}

Object* fighter(Scene& scene, const Model& body, const Kit& kit, glm::vec3 at, float yaw) {
  Object* root = body.instantiate(scene);
  root->set_position(at);
  root->set_euler_angles({0, yaw, 0});
  dress(*root, kit);
  return root;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Draws a baked venue with two fighters, writes pictures and times the fight view."};
  std::string assets = "build/assets", venue = "BigArena", out = "build/look";
  int pictures = 300;
  app.add_option("--assets", assets, "the baked assets");
  app.add_option("--venue", venue, "the venue under Venues/");
  app.add_option("--out", out, "the folder for the pictures");
  app.add_option("--pictures", pictures, "fight-view pictures to time");
  CLI11_PARSE(app, argc, argv);
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  resources::set_root(assets);
  std::filesystem::create_directories(out);

  Engine engine;
  Renderer view(engine, WindowOptions{"look", {1280, 720}, false});
  Camera* camera = nullptr;
  Engine::register_scene("Look", [&](Scene& scene) {
    auto model = Model::load("Venues/" + venue);
    auto body = Model::load("PrefabMeshes/Base");
    if (!model || !body) throw std::runtime_error("missing baked venue or body: run zub-bake");
    model->instantiate(scene);
    light_venue(scene, venue == "Gym");
    fighter(scene, *body, {"Skin1", "Gloves_Red", "Short2"}, {-0.75f, 1.0f, 0}, 90);
    fighter(scene, *body, {"Skin7", "Gloves_Blue", "Short4"}, {0.75f, 1.0f, 0}, -90);
    Object* eye = scene.create("Main Camera");
    camera = eye->add<Camera>();
    camera->field_of_view = 58;
    camera->clear_color = {0.01f, 0.01f, 0.015f, 1};
  });
  engine.load_scene_now("Look");
  // The fight camera: behind the player's fighter (at -x, facing +x), turned by the side angle, at
  // the nearest distance, raised as when it stands inside the ropes.
  const float side = glm::radians(-75.0f);
  const glm::vec3 back(-1, 0, 0);
  const glm::vec3 dir(back.x * std::cos(side) + back.z * std::sin(side), 0,
                      -back.x * std::sin(side) + back.z * std::cos(side));
  const glm::vec3 mid(0, 1, 0);
  const View views[] = {
      {"fight", mid + dir * 2.344f + glm::vec3(0, 1.25f, 0), mid + glm::vec3(0, 1.25f / 1.15f, 0)},
      {"wide", mid + dir * 4.0f + glm::vec3(0, 1.25f, 0), mid + glm::vec3(0, 1.25f / 1.15f, 0)},
      {"overview", {-9, 7.5f, 10}, {0, 1.5f, 0}},
  };
  Object* eye = &camera->object();
  for (const View& v : views) {
    eye->set_position(v.from);
    eye->look_at(v.at);
    for (int i = 0; i < 3; ++i) engine.frame(true);
    view.shot(std::filesystem::path(out) / (venue + "_" + v.name + ".png"));
  }
  eye->set_position(views[0].from);
  eye->look_at(views[0].at);
  for (int i = 0; i < 10; ++i) engine.frame(true);
  view.times().clear();
  for (int i = 0; i < pictures; ++i) engine.frame(true);
  std::printf("%s: %d pictures, median %.2f ms, 99th percentile %.2f ms\n", venue.c_str(), pictures,
              view.times().median(), view.times().p99());
  return 0;
}
