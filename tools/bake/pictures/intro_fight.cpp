#include "intro_fight.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "clip_pose.h"
#include "fighter/templates.h"
#include "intro_content.h"
#include "platform/animation/clip.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/renderer.h"
#include "platform/render/shapes.h"
#include "platform/resources/resources.h"
#include "platform/scene/engine.h"
#include "studio.h"

namespace zub::bake::pictures {
namespace fs = std::filesystem;

namespace {

constexpr float kNearReach = 0.72f;         // root to root, in the striker's size: where near strikes land
constexpr float kReferenceHeight = 182.5f;  // cm: the height the clips are written for
constexpr float kRopes = 3.9f;              // metres from the centre
constexpr float kLookHeight = 1.0f;         // metres: the camera looks at the pair's middle at this height

float ease(float x) {
  x = std::clamp(x, 0.0f, 1.0f);
  return x * x * (3 - 2 * x);
}

float strike_time(const Clip& c) {
  for (const ClipEvent& e : c.events)
    if (e.function == "AttackFunction") return e.time;
  return c.duration * 0.4f;
}

// A dark canvas under the lamp, the ropes and posts round it, and the house beyond in darkness.
void build_ring(Scene& scene) {
  auto lit = [](glm::vec3 colour) {
    auto m = std::make_shared<Material>(Shading::lit);
    m->set_color("_Color", glm::vec4(colour, 1));
    return m;
  };
  Object* floor = scene.create("Floor");
  floor->add<MeshRenderer>(shapes::plane({60, 60}), std::vector{lit({0.03f, 0.03f, 0.04f})});
  Object* canvas = scene.create("Canvas");
  canvas->set_position({0, 0.005f, 0});
  canvas->add<MeshRenderer>(shapes::plane({2 * kRopes + 0.6f, 2 * kRopes + 0.6f}),
                            std::vector{lit({0.13f, 0.14f, 0.19f})});
  const auto rope = lit({0.55f, 0.06f, 0.05f}), post = lit({0.12f, 0.12f, 0.14f});
  for (int side = 0; side < 4; ++side) {
    const float angle = 90.0f * side;
    const glm::vec3 out = glm::vec3(std::sin(glm::radians(angle)), 0, std::cos(glm::radians(angle)));
    for (float h : {0.45f, 0.85f, 1.25f}) {
      Object* r = scene.create("Rope");
      r->set_position(out * kRopes + glm::vec3(0, h, 0));
      r->set_euler_angles({0, angle, 90});
      r->add<MeshRenderer>(shapes::cylinder(0.02f, 2 * kRopes), std::vector{rope});
    }
    Object* p = scene.create("Post");
    const glm::vec3 corner = (out + glm::vec3(out.z, 0, -out.x)) * kRopes;
    p->set_position(corner + glm::vec3(0, 0.7f, 0));
    p->add<MeshRenderer>(shapes::cylinder(0.06f, 1.4f), std::vector{post});
  }
}

void light_ring(Scene& scene) {
  auto& settings = scene.extension<RenderSettings>();
  settings.ambient_sky = {0.13f, 0.13f, 0.17f};
  settings.ambient_ground = {0.04f, 0.035f, 0.035f};
  Object* key = scene.create("Key");
  key->set_position({0.8f, 6, 2.5f});
  key->look_at({0, 1, 0});
  auto* light = key->add<Light>();
  light->intensity = 1.2f;
  light->shadows = true;
  light->shadow_center = {0, 1, 0};
  light->shadow_radius = 2.5f;
  // The lamp over the ring: a pool of light on the canvas, falling off toward the ropes.
  Object* lamp = scene.create("Lamp");
  lamp->set_position({0, 4.2f, 0});
  auto* pool = lamp->add<Light>();
  pool->kind = LightKind::point;
  pool->color = {1.0f, 0.85f, 0.7f};
  pool->intensity = 1.5f;
  pool->range = 5.5f;
  corner_rims(scene, 1.0f);
}

// One fighter's motion: the stance, and over it whatever clip of the cut he plays at t.
struct Performer {
  explicit Performer(Object* b) : body(b), pose(*b) {}
  Object* body;
  sheet::ClipPose pose;
  struct Part {
    std::shared_ptr<const Clip> clip;
    float from;
  };
  std::vector<Part> parts;

  void play(const Clip& stance, float t) {
    pose.apply(stance, stance.duration > 0 ? std::fmod(t, stance.duration) : 0);
    for (const Part& p : parts)
      if (t >= p.from && t < p.from + p.clip->duration) pose.apply(*p.clip, t - p.from, false);
  }
};

void bake_cut(const std::string& name, const IntroCut& cut, const fs::path& content, const fs::path& out,
              const fs::path& file) {
  const Templates roster = load_templates(content);
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  resources::set_root(out);
  Engine engine;
  Renderer view(engine, WindowOptions{name, {kIntroWidth, kIntroHeight}, false});
  Engine::register_scene(name, [](Scene&) {});
  engine.load_scene_now(name);
  Scene& scene = *engine.active_scene();
  build_ring(scene);
  light_ring(scene);
  Object* eye = scene.create("Camera");
  auto* camera = eye->add<Camera>();
  camera->field_of_view = 34;
  camera->clear_color = {0.02f, 0.02f, 0.03f, 1};

  // They stand at the near strikes' reach, scaled by the shorter of the two.
  float scale = 1;
  for (const std::string& who : {cut.left, cut.right})
    if (const FighterStats* f = roster.fighters.get(who))
      scale = std::min(scale, static_cast<float>(f->Height) / kReferenceHeight);
  const float apart = kNearReach * scale;
  // The camera's yaw 0 sees +x on the left of the picture.
  Performer left(dressed_fighter(scene, roster, cut.left, {apart / 2, 0, 0}, -90));
  Performer right(dressed_fighter(scene, roster, cut.right, {-apart / 2, 0, 0}, 90));
  for (const IntroBlow& b : cut.blows) {
    const auto strike = need_clip(b.strike, "the intro");
    const auto reaction = need_clip(b.reaction, "the intro");
    (b.by_left ? left : right).parts.push_back({strike, b.at});
    (b.by_left ? right : left).parts.push_back({reaction, b.at + strike_time(*strike)});
  }
  const auto stance = need_clip("Stance", "the intro");

  std::vector<glm::vec3> still;
  write_intro(content, file, cut.timing, [&](float t, std::vector<glm::vec3>& rgb) {
    if (t > cut.freeze && !still.empty()) {
      rgb = still;
      return;
    }
    const float s = std::min(t, cut.freeze) / cut.freeze;
    const float drift = ease(s) * 0.7f + s * 0.3f;  // moving from the first frame, settling at the end
    const float yaw = glm::radians(glm::mix(cut.yaw.x, cut.yaw.y, drift));
    const float distance = glm::mix(cut.distance.x, cut.distance.y, drift);
    eye->set_position({distance * std::sin(yaw), cut.height, distance * std::cos(yaw)});
    eye->look_at({0, kLookHeight, 0});
    left.play(*stance, t);
    right.play(*stance, t);
    const Image frame = capture_window(engine, view);
    rgb.resize(frame.rgba.size() / 4);
    for (size_t i = 0; i < rgb.size(); ++i)
      rgb[i] = glm::vec3(frame.rgba[i * 4], frame.rgba[i * 4 + 1], frame.rgba[i * 4 + 2]) / 255.0f;
    if (t >= cut.freeze) still = rgb;
  });
}

// The cut with its blows heard as they land.
IntroCut with_sounds(IntroCut cut) {
  for (const IntroBlow& b : cut.blows)
    cut.timing.blows.push_back(b.at + strike_time(*need_clip(b.strike, "the intro")));
  return cut;
}

}  // namespace

void bake_intro(const fs::path& content, const fs::path& out) {
  resources::set_root(out);
  bake_cut("Intro", with_sounds(read_intro_cuts(content).packaged), content, out, out / "Intro.mp4");
}

void bake_server_intro(const fs::path& content, const fs::path& out, const fs::path& file) {
  resources::set_root(out);
  bake_cut("ServerIntro", with_sounds(read_intro_cuts(content).server), content, out, file);
}

}  // namespace zub::bake::pictures
