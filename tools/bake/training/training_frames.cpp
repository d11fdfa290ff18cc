/*
 * Poses, draws and shrinks one picture at a time. bake_training opens a single engine and window,
 * then draw_exercise fills a new scene for each entry and steps through the fighter's clip.
 * Bodies, bag and rope are all worked out from the same time t. Within a step the order matters:
 * the rope reads the fists, so the pose comes first, and the capture follows engine.frame. A
 * missing fighter, body or clip, or a failed write, throws and ends the bake.
 */
#include "training_frames.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "clip_pose.h"
#include "fighter/fighter_display.h"
#include "fighter/templates.h"
#include "image.h"
#include "output_folder.h"
#include "platform/animation/animator.h"
#include "platform/animation/library.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/renderer.h"
#include "platform/render/shapes.h"
#include "platform/resources/resources.h"
#include "platform/scene/engine.h"
#include "training_content.h"
#include "training_props.h"

namespace zub::bake::training {
namespace {

// With the default size of 256 the window is 682 by 512, and each picture pixel averages a 2 by 2
// block of the capture.
constexpr int kOversample = 2;         // drawn this many times larger, then shrunk: smooth edges
constexpr float kBagDistance = 0.72f;  // metres from his root to the bag's axis
constexpr float kBagRadius = 0.19f;
constexpr float kBagTop = 1.86f, kBagBottom = 0.86f;  // metres above the floor
constexpr float kChainTop = 2.9f;                     // where the bag hangs from, out of the picture
constexpr float kRopeRadius = 0.009f;
constexpr int kRopePoints = 28, kRopeSides = 6;
constexpr glm::vec3 kLookAt{0, 1.05f, 0.35f};  // between him and his bag or coach
constexpr float kFieldOfView = 38;

std::shared_ptr<Material> flat(glm::vec4 colour, float gloss = 0) {
  auto m = std::make_shared<Material>(Shading::lit);
  m->set_color("_Color", colour);
  m->set_float("_Glossiness", gloss);
  return m;
}

// A rubber gym floor, a dark wall behind, a warm key light with shadows and a cool rim.
void build_gym(Scene& scene, const Exercise& e) {
  auto& settings = scene.extension<RenderSettings>();
  settings.ambient_sky = {0.30f, 0.29f, 0.30f};
  settings.ambient_ground = {0.10f, 0.08f, 0.07f};
  Object* floor = scene.create("Floor");
  floor->add<MeshRenderer>(shapes::plane({14, 14}), std::vector{flat({0.20f, 0.21f, 0.23f, 1}, 0.2f)});
  Object* wall = scene.create("Wall");
  wall->add<MeshRenderer>(shapes::box({16, 6, 0.2f}), std::vector{flat({0.11f, 0.10f, 0.11f, 1})});
  // Behind the fighters, as the camera sees them.
  const glm::vec3 away = -glm::normalize(glm::vec3(e.view.x, 0, e.view.z - kLookAt.z));
  // The camera's horizontal direction from kLookAt is reversed, so the wall moves with the view:
  // from {3, 1.5, 0.35} it lands at {-4.5, 3.05, 0.35}. A view straight above kLookAt has no
  // horizontal direction to normalise, so an exercise's view needs some offset from it.
  wall->set_position(kLookAt + away * 4.5f + glm::vec3(0, 2, 0));
  wall->look_at(kLookAt + glm::vec3(0, 2, 0));
  Object* key = scene.create("Key");
  key->set_position({2.5f, 4.5f, 3});
  key->look_at({0, 1, 0.3f});
  auto* light = key->add<Light>();
  light->shadows = true;
  light->intensity = 1.15f;
  light->color = {1, 0.94f, 0.86f};
  light->shadow_center = {0, 1, 0.4f};
  light->shadow_radius = 2.4f;
  Object* rim = scene.create("Rim");
  rim->set_position({-3, 3, -2});
  rim->look_at({0, 1.2f, 0.3f});
  auto* back = rim->add<Light>();
  back->color = {0.6f, 0.68f, 0.9f};
  back->intensity = 0.8f;
  Object* eye = scene.create("Camera");
  eye->set_position(e.view);
  eye->look_at(kLookAt);
  auto* camera = eye->add<Camera>();
  camera->field_of_view = kFieldOfView;
  camera->clear_color = {0.05f, 0.05f, 0.06f, 1};
}

// A body from the roster, dressed for the menus, standing at `place` facing `yaw`, posed by hand.
Object* dressed(Scene& scene, const Templates& roster, const std::string& name, glm::vec3 place, float yaw) {
  const FighterStats* found = roster.fighters.get(name);
  if (!found) throw std::runtime_error("training pictures: no roster fighter \"" + name + "\"");
  // The display gets a copy, so the roster stays as loaded for the next body.
  FighterStats record = *found;
  FighterDisplay display;
  display.anchor = scene.create("Anchor " + name);
  display.anchor->set_position(place);
  display.anchor->set_euler_angles({0, yaw, 0});
  display.size = kDisplaySize;  // true to size
  Object* body = display.show(record);
  if (!body) throw std::runtime_error("training pictures: the fighter bodies are not baked");
  body->set_local_scale(glm::vec3(1));  // not fitted to a menu's screen shape
  // Left on, the animator could write its own pose during engine.frame over the one ClipPose has
  // just set.
  if (auto* animator = body->get<Animator>()) animator->set_enabled(false);
  return body;
}

// Turns a null from load_clip into an exception that names the clip, so callers can dereference
// the result unchecked.
std::shared_ptr<const Clip> clip(const std::string& name) {
  auto c = load_clip("Clips/" + name);
  if (!c) throw std::runtime_error("training pictures: no clip \"" + name + "\"");
  return c;
}

// A thin tube along the line: the rope.
void tube(Mesh& mesh, const std::vector<glm::vec3>& line) {
  mesh.positions.clear();
  mesh.normals.clear();
  mesh.indices.clear();
  for (size_t i = 0; i < line.size(); ++i) {
    // The direction at a point runs from the neighbour before to the neighbour after; an end uses
    // itself for the one it lacks. The line needs at least two distinct points, or this normalises
    // zero.
    const glm::vec3 along = glm::normalize(line[std::min(i + 1, line.size() - 1)] - line[i ? i - 1 : 0]);
    // The small y term keeps side defined where the rope runs along z and the cross product is
    // zero.
    const glm::vec3 side = glm::normalize(glm::cross(along, glm::vec3(0, 0, 1)) + glm::vec3(0, 1e-3f, 0));
    const glm::vec3 up = glm::cross(side, along);
    for (int k = 0; k < kRopeSides; ++k) {
      const float a = 6.2831853f * static_cast<float>(k) / kRopeSides;
      const glm::vec3 n = std::cos(a) * side + std::sin(a) * up;
      mesh.positions.push_back(line[i] + n * kRopeRadius);
      mesh.normals.push_back(n);
    }
  }
  for (uint32_t i = 0; i + 1 < line.size(); ++i)
    for (uint32_t k = 0; k < kRopeSides; ++k) {
      // Corner k of one ring joins corner k of the next, and the modulo closes the ring: i = 0, k
      // = 5 gives a = 5, b = 0 and the triangles 5, 11, 0 and 0, 11, 6.
      const uint32_t a = i * kRopeSides + k, b = i * kRopeSides + (k + 1) % kRopeSides;
      mesh.indices.insert(mesh.indices.end(), {a, a + kRopeSides, b, b, a + kRopeSides, b + kRopeSides});
    }
  mesh.finish();
}

// Takes the strength from the event's float and a sideways push from an int of 1. Their order is
// free, as bag_swing adds up the blows.
std::vector<Impact> impacts(const Clip& c) {
  std::vector<Impact> out;
  for (const ClipEvent& e : c.events)
    if (e.function == "Impact") out.push_back({e.time, e.args.float_value, e.args.int_value == 1});
  return out;
}

// Keeps the clip's event order without sorting, while rope_turn does a binary search on the times,
// so the events must rise in time. With none, rope_turn gives 0 and the rope's belly stays
// straight down.
std::vector<float> rope_times(const Clip& c) {
  std::vector<float> out;
  for (const ClipEvent& e : c.events)
    if (e.function == "RopeUnder") out.push_back(e.time);
  return out;
}

void write_jpeg(const Image& picture, const std::filesystem::path& file, int quality) {
  // The surface borrows the picture's pixels without copying, so the picture must outlive it; SDL
  // takes a plain pointer, hence the const_cast. Rows are packed, four bytes a pixel.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(picture.rgba.data()), picture.width,
                                         picture.height, 32, picture.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) throw std::runtime_error(std::string("training pictures: ") + SDL_GetError());
  const int result = IMG_SaveJPG(surface, file.string().c_str(), quality);
  // Freed before the result is checked, so the throw below doesn't leak it.
  SDL_FreeSurface(surface);
  if (result != 0) throw std::runtime_error("training pictures: cannot write " + file.string());
}

// The middle square of the capture (first row at the bottom), shrunk to the picture and turned upright.
Image shrink(const Bitmap& shot, int size) {
  Image out(size, size, glm::vec4(0));
  // Whole blocks only: a 682 by 512 capture at size 256 gives side 512, step 2, left 85 and bottom
  // 0. The capture's shorter side must be at least size pixels, or step is 0.
  const int side = std::min(shot.width, shot.height), step = side / size;
  const int left = (shot.width - side) / 2, bottom = (shot.height - side) / 2;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      glm::vec4 sum(0);
      for (int j = 0; j < step; ++j)
        for (int i = 0; i < step; ++i) {
          const size_t row = static_cast<size_t>(bottom + side - 1 - (y * step + j));
          const size_t column = static_cast<size_t>(left + x * step + i);
          const uint8_t* p = &shot.rgba[(row * static_cast<size_t>(shot.width) + column) * 4];
          sum += glm::vec4(p[0], p[1], p[2], 255) / 255.0f;
        }
      out.set(x, y, sum / static_cast<float>(step * step));
    }
  return out;
}

void draw_exercise(Engine& engine, Renderer& view, const Exercises& all, const Exercise& e,
                   const Templates& roster, const std::filesystem::path& out) {
  const std::string scene_name = "Training " + e.folder;
  // Registered empty and filled after loading, so that the bodies and props made here stay at hand
  // as pointers for the loop below.
  Engine::register_scene(scene_name, [](Scene&) {});
  engine.load_scene_now(scene_name);
  Scene& scene = *engine.active_scene();
  build_gym(scene, e);
  Object* fighter = dressed(scene, roster, all.fighter, {0, 0, 0}, 0);
  sheet::ClipPose fighter_pose(*fighter);
  const auto motion = clip(e.clip);

  std::shared_ptr<const Clip> coach_motion;
  std::unique_ptr<sheet::ClipPose> coach_pose;
  if (!e.partner.empty()) {
    coach_motion = clip(e.partner);
    Object* coach = dressed(scene, roster, all.coach, {0, 0, e.distance}, 180);
    coach_pose = std::make_unique<sheet::ClipPose>(*coach);
    // Focus mitts in place of his gloves.
    std::vector<MeshRenderer*> parts;
    coach->get_all_in_children(parts);
    for (MeshRenderer* r : parts)
      for (auto& m : r->materials)
        if (m->name == "Gloves") m->set_color("_Color", {0.12f, 0.12f, 0.13f, 1});
  }

  Object* pivot = nullptr;
  const std::vector<Impact> blows = impacts(*motion);
  if (e.prop == Prop::bag) {
    pivot = scene.create("BagPivot");
    // The pivot sits where the chain hangs, so tilting it swings chain, bag and band as one.
    pivot->set_position({0, kChainTop, kBagDistance});
    Object* bag = scene.create("Bag", pivot);
    // The shapes stand on their bases.
    bag->set_local_position({0, kBagBottom - kChainTop, 0});
    bag->add<MeshRenderer>(shapes::cylinder(kBagRadius, kBagTop - kBagBottom),
                           std::vector{flat({0.34f, 0.05f, 0.05f, 1}, 0.45f)});
    Object* band = scene.create("Band", bag);
    band->set_local_position({0, kBagTop - kBagBottom - 0.14f, 0});
    band->add<MeshRenderer>(shapes::cylinder(kBagRadius + 0.004f, 0.06f),
                            std::vector{flat({0.08f, 0.08f, 0.09f, 1})});
    Object* chain = scene.create("Chain", pivot);
    chain->set_local_position({0, kBagTop - kChainTop, 0});
    chain->add<MeshRenderer>(shapes::cylinder(0.012f, kChainTop - kBagTop),
                             std::vector{flat({0.5f, 0.5f, 0.52f, 1}, 0.7f)});
  }
  std::shared_ptr<Mesh> rope;
  const std::vector<float> under = rope_times(*motion);
  if (e.prop == Prop::rope) {
    // The renderer and this function share the mesh, so refilling it in the loop changes what is
    // drawn.
    rope = std::make_shared<Mesh>();
    scene.create("Rope")->add<MeshRenderer>(rope, std::vector{flat({0.78f, 0.12f, 0.10f, 1}, 0.3f)});
  }

  OutputFolder folder(out / "Training", e.folder);
  for (int n = 0; n < all.frames; ++n) {
    // n stops short of frames, so the loop's end, which meets its start, isn't drawn as well: 48
    // pictures of a 2.4 s clip are 0.05 s apart and the last is at 2.35 s.
    const float t = motion->duration * static_cast<float>(n) / static_cast<float>(all.frames);
    fighter_pose.apply(*motion, t);
    // Sampled at the fighter's time, not scaled to the length of the coach's own clip.
    if (coach_pose) coach_pose->apply(*coach_motion, t);
    if (pivot) {
      const glm::vec2 tilt = bag_swing(blows, motion->duration, t);
      pivot->set_euler_angles({glm::degrees(tilt.x), 0, glm::degrees(tilt.y)});
    }
    if (rope) {
      // The rope's ends sit in the fists, a little ahead of the wrists.
      const glm::vec3 left = fighter->descendant("Bip001 L Hand")->position() + glm::vec3(0, -0.02f, 0.07f);
      const glm::vec3 right = fighter->descendant("Bip001 R Hand")->position() + glm::vec3(0, -0.02f, 0.07f);
      // Brings the belly to about 1.5 cm above the floor at a whole turn, whatever the height of
      // the fists: at 0.95 m they give a reach of 0.935 m. The rope's 9 mm radius fits within that
      // gap.
      const float reach = (left.y + right.y) / 2 - 0.015f;
      tube(*rope, rope_line(left, right, rope_turn(under, motion->duration, t), reach, kRopePoints));
    }
    engine.frame(false);
    const Bitmap shot = view.capture();
    write_jpeg(shrink(shot, all.size), folder.file(fmt::format("Seq{}", n), ".jpg"), all.quality);
  }
  folder.write_index();
}

}  // namespace

void bake_training(const std::filesystem::path& content, const std::filesystem::path& out) {
  const Exercises all = read_exercises(content / "training/exercises.yaml");
  const Templates roster = load_templates(content);
  // The 0 keeps a driver already set in the environment. This must come before the Renderer opens
  // its window.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  resources::set_root(out);
  Engine engine;
  // Wider than tall, as the offscreen window is made; the picture is its middle square.
  const int side = all.size * kOversample;
  Renderer view(engine, WindowOptions{"training", {side * 4 / 3, side}, false});
  for (const Exercise& e : all.list) draw_exercise(engine, view, all, e, roster, out);
}

}  // namespace zub::bake::training
