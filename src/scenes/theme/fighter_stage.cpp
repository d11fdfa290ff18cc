#include "scenes/theme/fighter_stage.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>

#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/renderer.h"
#include "platform/render/shapes.h"
#include "platform/scene/engine.h"

namespace zub::theme {
namespace {

constexpr float kFieldOfView = 28;  // degrees, vertical: a long lens flattens nothing
constexpr float kReferenceAspect = 16.0f / 9.0f;
constexpr float kBodyHeight = 1.86f;   // metres, soles to crown with the hair
constexpr float kEaseSeconds = 0.22f;  // the focus change's time constant

// Eases the camera toward where the stage's focus wants it.
class StageCamera : public Component {
 public:
  glm::vec3 target{0};
  void Update() override {
    const float step = 1 - std::exp(-time().unscaled_delta_time / kEaseSeconds);
    object().set_position(glm::mix(object().position(), target, step));
  }
};

struct Geometry {
  float aspect = kReferenceAspect;
  float grow = 1;        // the display body's growth on this screen shape
  float tan_half = 0;    // tan of half the vertical field of view
  float right_sign = 1;  // world x that runs toward the screen's right
};

Geometry geometry() {
  Geometry g;
  g.aspect = screen_aspect();
  g.grow = g.aspect / kReferenceAspect;
  g.tan_half = std::tan(glm::radians(kFieldOfView * 0.5f));
  // The camera looks down -z: the screen's right is world -x.
  g.right_sign = -1;
  return g;
}

// Where the camera stands for `point` to show at `screen` (fractions from the bottom left), `distance`
// metres in front of it.
glm::vec3 camera_for(const Geometry& g, glm::vec3 point, glm::vec2 screen, float distance) {
  const float half_h = distance * g.tan_half, half_w = half_h * g.aspect;
  return {point.x - g.right_sign * (2 * screen.x - 1) * half_w, point.y - (2 * screen.y - 1) * half_h,
          point.z + distance};
}

struct StageState : Component {
  Geometry g;
  StageOptions options;
  float distance = 0;  // camera to fighters, framing the whole body
};

std::shared_ptr<Material> flat_material(glm::vec4 color, float gloss) {
  auto m = std::make_shared<Material>(Shading::lit);
  m->set_color("_Color", color);
  m->set_float("_Glossiness", gloss);
  return m;
}

void podium(Scene& scene, Object& anchor_root, glm::vec3 at, float grow) {
  Object* disc = scene.create("Podium", &anchor_root);
  disc->set_position(at + glm::vec3(0, -0.025f * grow, 0));
  disc->add<MeshRenderer>(shapes::cylinder(0.62f * grow, 0.06f * grow, 48),
                          std::vector{flat_material({0.07f, 0.075f, 0.09f, 1}, 0.55f)});
  Object* rim = scene.create("PodiumRim", &anchor_root);
  rim->set_position(at + glm::vec3(0, -0.045f * grow, 0));
  auto glow = std::make_shared<Material>(Shading::unlit);
  glow->set_color("_Color", {0.84f, 0.13f, 0.18f, 1});
  rim->add<MeshRenderer>(shapes::cylinder(0.635f * grow, 0.03f * grow, 48), std::vector{glow});
}

void lights(Scene& scene, glm::vec3 centre) {
  auto& settings = scene.extension<RenderSettings>();
  settings.ambient_sky = {0.24f, 0.25f, 0.3f};
  settings.ambient_ground = {0.08f, 0.06f, 0.06f};
  // A warm key from above the camera's right shoulder, which casts the shadow on the podium.
  Object* key = scene.create("KeyLight");
  key->set_position(centre + glm::vec3(-2.5f, 4.5f, 4));
  key->look_at(centre + glm::vec3(0, 1, 0));
  auto* k = key->add<Light>();
  k->color = {1.0f, 0.94f, 0.86f};
  k->intensity = 1.25f;
  k->shadows = true;
  k->shadow_strength = 0.7f;
  // A cool rim from behind picks the shoulders out of the dark backdrop.
  Object* rim = scene.create("RimLight");
  rim->set_position(centre + glm::vec3(2.5f, 3, -4));
  rim->look_at(centre + glm::vec3(0, 1.2f, 0));
  auto* r = rim->add<Light>();
  r->color = {0.6f, 0.72f, 1.0f};
  r->intensity = 0.9f;
  // A red kick from the other side, the colour of the arena's glow.
  Object* kick = scene.create("KickLight");
  kick->set_position(centre + glm::vec3(-3, 1.5f, -3));
  kick->look_at(centre + glm::vec3(0, 1, 0));
  auto* c = kick->add<Light>();
  c->color = {1.0f, 0.3f, 0.32f};
  c->intensity = 0.45f;
  // A soft fill from the front so that no face is lost in shadow.
  Object* fill = scene.create("FillLight");
  fill->set_position(centre + glm::vec3(1.5f, 1.2f, 5));
  fill->look_at(centre + glm::vec3(0, 1.1f, 0));
  auto* f = fill->add<Light>();
  f->color = {0.85f, 0.88f, 1.0f};
  f->intensity = 0.35f;
}

}  // namespace

float screen_aspect() {
  const Renderer* view = renderer();
  if (!view) return kReferenceAspect;
  const glm::ivec2 size = view->window_size();
  return size.y > 0 ? float(size.x) / float(size.y) : kReferenceAspect;
}

FighterStage fighter_stage(Scene& scene, const StageOptions& options) {
  FighterStage stage;
  Object* root = scene.create("Stage");
  auto* state = root->add<StageState>();
  state->g = geometry();
  state->options = options;
  const Geometry& g = state->g;
  // The distance at which a whole (grown) body takes its share of the height.
  state->distance = kBodyHeight * g.grow / (options.fighter_height * 2 * g.tan_half);
  const float d = state->distance;
  const float half_h = d * g.tan_half, half_w = half_h * g.aspect;
  const float eye_y = (1 - 2 * options.floor_y) * half_h;

  glm::vec3 centre{0};
  for (const StageSpot& spot : options.spots) {
    Object* anchor = scene.create("FighterAnchor", root);
    const glm::vec3 at{g.right_sign * (2 * spot.screen_x - 1) * half_w, 0, 0};
    anchor->set_position(at);
    anchor->set_rotation(glm::angleAxis(glm::radians(-spot.turn * g.right_sign), glm::vec3(0, 1, 0)));
    if (spot.podium) podium(scene, *root, at, g.grow);
    stage.anchors.push_back(anchor);
    centre += at;
  }
  if (!options.spots.empty()) centre /= float(options.spots.size());
  lights(scene, centre);

  Object* eye = scene.create("StageCamera", root);
  eye->set_position({0, eye_y, d});
  eye->look_at({0, eye_y, 0});
  stage.camera = eye->add<Camera>();
  stage.camera->field_of_view = kFieldOfView;
  stage.camera->near_clip = 0.2f;
  stage.camera->far_clip = 60;
  // The backdrop behind the 3D view shows around the fighters.
  stage.camera->clear = ClearMode::depth;
  stage.camera->set_aspect(g.aspect);
  eye->add<StageCamera>()->target = eye->position();
  return stage;
}

void focus_stage(FighterStage& stage, StageFocus focus) {
  if (!stage.camera || stage.anchors.empty()) return;
  Object& eye = stage.camera->object();
  const auto* state = eye.parent()->get<StageState>();
  auto* mover = eye.get<StageCamera>();
  if (!state || !mover) return;
  const Geometry& g = state->g;
  const float screen_x = state->options.spots.front().screen_x;
  const glm::vec3 feet = stage.anchors.front()->position();
  const float grow = g.grow * stage.anchors.front()->local_scale().y;
  switch (focus) {
    case StageFocus::body:
      mover->target = camera_for(g, feet, {screen_x, state->options.floor_y}, state->distance);
      break;
    case StageFocus::face:
      // The head, about a third of the screen high.
      mover->target = camera_for(g, feet + glm::vec3(0, 1.66f * grow, 0), {screen_x, 0.52f},
                                 0.34f * grow / (0.36f * 2 * g.tan_half));
      break;
    case StageFocus::torso:
      // Waist to crown: gloves, shorts and the upper body.
      mover->target = camera_for(g, feet + glm::vec3(0, 1.1f * grow, 0), {screen_x, 0.42f},
                                 1.5f * grow / (0.7f * 2 * g.tan_half));
      break;
  }
}

}  // namespace zub::theme
