#include "crowd_cards.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/model.h"
#include "platform/render/renderer.h"
#include "platform/resources/resources.h"
#include "platform/scene/engine.h"

namespace zub::bake::venues {
namespace {

constexpr int cell_w = 64, cell_h = 128;
constexpr glm::vec3 key_colour(0, 1, 0);  // the background, keyed out
// Rows of a cell from the shoulders to the waist: the camera frames 2.4 m down to 0.5 m above the soles.
constexpr int shirt_top = 58, shirt_bottom = 92;

struct Pose {
  glm::vec3 left_arm, right_arm, left_forearm, right_forearm, chest;  // local Euler angles, degrees
};

// Seated fans: at rest, both arms up, one fist up, clapping, leaning with arms folded.
const Pose poses[] = {
    {{0, 0, 35}, {0, 0, -35}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
    {{0, 0, -125}, {0, 0, 125}, {0, 0, -20}, {0, 0, 20}, {-5, 0, 0}},
    {{0, 0, 0}, {0, 0, 130}, {0, 0, 0}, {0, 0, 30}, {0, 10, 0}},
    {{-50, 0, 20}, {-50, 0, -20}, {0, 40, 0}, {0, -40, 0}, {8, 0, 0}},
};
const char* const skins[] = {"Skin1", "Skin3", "Skin5", "Skin7", "Skin9", "Skin2", "Skin4", "Skin6"};
const glm::vec3 shirts[] = {{0.72f, 0.1f, 0.1f},  {0.12f, 0.2f, 0.55f}, {0.88f, 0.88f, 0.86f},
                            {0.1f, 0.1f, 0.12f},  {0.2f, 0.45f, 0.25f}, {0.85f, 0.68f, 0.15f},
                            {0.45f, 0.45f, 0.5f}, {0.5f, 0.2f, 0.45f}};

void pose_body(Object& o, const Pose& p) {
  const std::string& n = o.name();
  if (n == "Bip001 L UpperArm") o.set_local_euler_angles(p.left_arm);
  if (n == "Bip001 R UpperArm") o.set_local_euler_angles(p.right_arm);
  if (n == "Bip001 L Forearm") o.set_local_euler_angles(p.left_forearm);
  if (n == "Bip001 R Forearm") o.set_local_euler_angles(p.right_forearm);
  if (n == "Bip001 Spine1") o.set_local_euler_angles(p.chest);
  for (Object* c : o.children()) pose_body(*c, p);
}

// Hides the spare hair, beards and shorts, and puts on a skin and a shirt: the shorts' material, in the
// shirt's colour, on the body's shorts stand for the trousers.
void dress(Object& o, int figure) {
  const std::string& n = o.name();
  const bool spare = n == "Afro" || n == "Braid" || n == "Ponytail" || n == "Bob" || n == "FullBeard" ||
                     n == "Goatee" || n == "Stubble" || (n.rfind("Short", 0) == 0 && n != "Shorts");
  if (spare) o.set_active(n == (figure % 3 ? "Short1" : figure % 2 ? "Short3" : "Stubble"));
  if (auto* r = o.get<MeshRenderer>())
    for (auto& m : r->materials) {
      if (m->name == "Body") {
        auto skin = Texture::load(std::string("Skins/") + skins[(figure * 5) % 8]);
        m->set_texture("_DiffuseBase", skin);
        m->set_main_texture(skin);
      }
      if (m->name == "Gloves") m->set_color("_Color", {0.5f, 0.36f, 0.28f, 1});  // bare fists
      if (m->name.rfind("Hair", 0) == 0)
        m->set_color("_Color", glm::vec4(glm::vec3(0.08f + 0.05f * float(figure % 4)), 1));
      if (m->name == "Shorts") m->set_color("_Color", glm::vec4(shirts[(figure + 3) % 8] * 0.5f, 1));
    }
  for (Object* c : o.children()) dress(*c, figure);
}

}  // namespace

Image render_crowd(const std::filesystem::path& assets) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  resources::set_root(assets);
  Engine engine;
  Renderer view(engine, WindowOptions{"crowd", {1280, 720}, false});
  Image atlas(cell_w * crowd_columns, cell_h * crowd_cell_rows, glm::vec4(0));
  for (int figure = 0; figure < crowd_columns * crowd_cell_rows; ++figure) {
    const std::string scene_name = "Crowd" + std::to_string(figure);
    Engine::register_scene(scene_name, [&](Scene& scene) {
      auto body = Model::load("PrefabMeshes/Base");
      if (!body) throw std::runtime_error("the crowd needs the baked body");
      Object* root = body->instantiate(scene);
      root->set_euler_angles({0, 180.0f + float(figure % 5 - 2) * 8.0f, 0});
      pose_body(*root, poses[figure % 4]);
      dress(*root, figure);
      auto& settings = scene.extension<RenderSettings>();
      settings.ambient_sky = {0.5f, 0.5f, 0.52f};
      settings.ambient_ground = {0.2f, 0.18f, 0.17f};
      Object* key = scene.create("Key");
      key->set_euler_angles({30, 160, 0});
      key->add<Light>()->intensity = 1.1f;
      Object* eye = scene.create("Eye");
      eye->set_position({0, 1.45f, -12});
      eye->look_at({0, 1.45f, 0});
      auto* camera = eye->add<Camera>();
      camera->field_of_view = 9.2f;
      camera->clear_color = glm::vec4(key_colour, 1);
    });
    engine.load_scene_now(scene_name);
    const Bitmap shot = view.capture();
    // Each cell is the middle of the picture, half as wide as tall, shrunk to the cell and keyed: the
    // green around the figure becomes clear.
    const int tall = shot.height, wide = tall / 2, left = (shot.width - wide) / 2;
    for (int y = 0; y < cell_h; ++y)
      for (int x = 0; x < cell_w; ++x) {
        glm::vec4 sum(0);
        int samples = 0;
        for (int py = (cell_h - 1 - y) * tall / cell_h; py < (cell_h - y) * tall / cell_h; ++py)
          for (int px = left + x * wide / cell_w; px < left + (x + 1) * wide / cell_w; ++px) {
            // The capture's first row is the bottom.
            const uint8_t* p =
                &shot.rgba[(static_cast<size_t>(py) * static_cast<size_t>(shot.width) + px) * 4];
            const glm::vec3 c(p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f);
            ++samples;
            if (!(c.y > 0.6f && c.x < 0.35f && c.z < 0.35f)) sum += glm::vec4(c, 1);
          }
        const int ax = (figure % crowd_columns) * cell_w + x, ay = (figure / crowd_columns) * cell_h + y;
        if (sum.w == 0) continue;
        glm::vec3 c = glm::vec3(sum) / sum.w;
        // Shoulders to waist wear the figure's shirt, its folds taken from the body's shading.
        if (y >= shirt_top && y < shirt_bottom)
          c = shirts[(figure * 3) % 8] * (0.4f + 1.5f * glm::dot(c, glm::vec3(0.3f, 0.59f, 0.11f)));
        atlas.set(ax, ay, glm::vec4(c, sum.w / float(samples)));
      }
  }
  return atlas;
}

}  // namespace zub::bake::venues
