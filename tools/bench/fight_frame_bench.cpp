// A fight's frame without the picture: two fighters, each with a 9-layer animator on 22 bones (cross-
// fades always running) and its volumes (a capsule body, four limb triggers, a body trigger), in a
// ring of a floor and four ropes.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "bench.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/engine.h"

namespace zub {
namespace {

// The position in this list is a bone's number: parent_of, the limb numbers and bones[3] in
// build_fighter count on this order. The clips' tracks, the layer masks and the scene's objects
// take their names from it too, so a change here reaches all three alike.
const char* const bone_names[] = {
    "Hips",      "Spine1", "Spine2",     "Chest",      "Neck",      "Head",   "L Clavicle", "L UpperArm",
    "L Forearm", "L Hand", "R Clavicle", "R UpperArm", "R Forearm", "R Hand", "L Thigh",    "L Calf",
    "L Foot",    "L Toes", "R Thigh",    "R Calf",     "R Foot",    "R Toes"};
constexpr int bone_count = 22;
constexpr int layer_count = 9;

// A clip that sways every listed bone through five keys, and moves the hips when asked.
std::shared_ptr<const Clip> sway(float duration, int first_bone, int bones, float phase, bool travel) {
  auto clip = std::make_shared<Clip>();
  clip->duration = duration;
  for (int b = first_bone; b < first_bone + bones; ++b) {
    // The wrap lets a layer run past the last bone. Layer 8 starts at bone 18 and takes eight, so
    // its tracks go to bones 18 to 21 and then 0 to 3. The angle and axis below still use the
    // unwrapped number.
    BoneTrack track{bone_names[b % bone_count]};
    for (int k = 0; k < 5; ++k) {
      const float t = duration * k / 4;
      // The keys lie about a quarter turn of the sine apart, so the fifth comes round to the first
      // (4 x 1.57 = 6.28) and a looping clip closes without a jump.
      const float angle = 0.3f * std::sin(phase + b + k * 1.57f);
      track.rotation.times.push_back(t);
      track.rotation.values.push_back(glm::angleAxis(angle, glm::normalize(glm::vec3(1, 0.3f * b, 0.5f))));
    }
    // Over one pass the hips go 0.2 forward at a constant height of 1, the height build_fighter
    // gives them at rest.
    if (travel && b == 0) track.translation = {{0, duration}, {glm::vec3(0, 1, 0), glm::vec3(0, 1, 0.2f)}};
    clip->bones.push_back(std::move(track));
  }
  clip->events.push_back({duration * 0.5f, "Step"});
  return clip;
}

std::shared_ptr<const Controller> fighter_controller() {
  auto c = std::make_shared<Controller>();
  c->root_bone = "Hips";
  // States refer to parameters by their place here: 0 is the speed every state uses, 1 the blend
  // of the stance. Keep the order when adding one.
  c->parameters.push_back({"Speed", ParameterType::float_value, 1});
  c->parameters.push_back({"IdleFloat", ParameterType::float_value, 0.4f});
  for (int l = 0; l < layer_count; ++l) {
    Layer layer;
    layer.additive = l == 1 || l == 4 || l == 8;
    layer.weight = layer.additive ? 0.5f : 1.0f;
    // Layer 0 covers the whole skeleton; the others take eight bones starting five further on each
    // time, wrapped at 22. Layer 3 starts at 15, layer 5 at 25 - 22 = 3. The layers therefore
    // overlap, and many bones are moved by several of them.
    const int first = l == 0 ? 0 : (l * 5) % bone_count;
    const int bones = l == 0 ? bone_count : 8;
    // Layer 0 keeps an empty mask. For the others the mask names the same bones as the layer's
    // clips.
    for (int b = first; b < first + bones && l > 0; ++b) layer.mask.push_back(bone_names[b % bone_count]);
    for (int s = 0; s < 2; ++s) {
      State state;
      state.name = "S" + std::to_string(s);
      state.loop = true;
      state.speed_parameter = 0;
      // Clip lengths differ by state and layer, 0.6 and 0.8 seconds in layer 0 but 1.0 and 1.2 in
      // layer 8, so the layers do not run in step and their fades spread over different frames.
      state.motions.push_back({sway(0.6f + 0.2f * s + 0.05f * l, first, bones, l + s, l == 0), 0});
      if (l == 0 && s == 0) {
        // The stance is a blend of two.
        state.motions.push_back({sway(0.8f, first, bones, 2, false), 1});
        // IdleFloat starts at 0.4, between the two motions' 0 and 1, so the stance needs both
        // clips rather than one of them.
        state.blend_parameter = 1;
      }
      layer.states.push_back(std::move(state));
      // Each state hands over to the other half way through, with a long fade.
      Transition t;
      t.from = s;
      // State 0 leads to 1 and 1 back to 0, so the pair keeps alternating with no parameter to
      // set.
      t.to = 1 - s;
      t.has_exit_time = true;
      t.exit_time = 0.5f;
      t.duration = 0.3f;
      layer.transitions.push_back(t);
    }
    c->layers.push_back(std::move(layer));
  }
  return c;
}

void build_fighter(Scene& scene, const std::shared_ptr<const Controller>& controller, float x,
                   const char* body_tag, bool volumes) {
  Object* root = scene.create("Fighter");
  root->set_position({x, 0, 0});
  Object* bones[bone_count];
  // A parent's number is below its child's throughout, so the loop can look up a parent it has
  // already made. The hips have -1 and hang from the root.
  const int parent_of[bone_count] = {-1, 0,  1,  2, 3,  4,  3,  6, 7,  8,  3,
                                     10, 11, 12, 0, 14, 15, 16, 0, 18, 19, 20};
  for (int b = 0; b < bone_count; ++b) {
    bones[b] = scene.create(bone_names[b], parent_of[b] < 0 ? root : bones[parent_of[b]]);
    bones[b]->set_local_position(b == 0 ? glm::vec3(0, 1, 0) : glm::vec3(0.05f * (b % 3), 0.15f, 0));
  }
  auto* animator = root->add<Animator>(controller);
  // Without volumes the fighter is only its bones and animator, which is what the second figure of
  // the benchmark times.
  if (!volumes) return;
  auto* capsule = root->add<CapsuleCollider>();
  capsule->radius = 0.3f;
  capsule->height = 1.8f;
  capsule->center = {0, 0.9f, 0};
  auto* body = root->add<Rigidbody>();
  body->set_mass(80);
  body->set_constraints(freeze_rotation);
  // Both hands and both calves, by their places in bone_names.
  for (int limb : {9, 13, 15, 19}) {
    auto* sphere = bones[limb]->add<SphereCollider>();
    sphere->radius = 0.08f;
    sphere->set_trigger(true);
  }
  bones[3]->set_tag(body_tag);
  auto* torso = bones[3]->add<CapsuleCollider>();
  torso->radius = 0.2f;
  torso->height = 0.7f;
  torso->set_trigger(true);
  // The animator hands over a distance for one frame; times 60 it becomes a speed, so 0.005 in a
  // frame gives 0.3 a second. The handler holds the body by a plain pointer, and both sit on the
  // same root object.
  animator->root_motion_handler = [body](const glm::vec3& d) { body->set_velocity(d * 60.0f); };
}

// The median frame of many short runs, so that a busy machine's pauses do not count.
double median_frame(bool volumes) {
  Engine engine;
  Engine::register_scene("BenchRing", [volumes](Scene& scene) {
    if (volumes) {
      Object* floor = scene.create("Floor");
      // The box is 0.5 thick, so its top lies at height 0, where the fighters' capsules end
      // (centre 0.9, height 1.8).
      floor->set_position({0, -0.25f, 0});
      floor->add<BoxCollider>()->size = {7, 0.5f, 7};
      for (int side = 0; side < 4; ++side) {
        Object* rope = scene.create("Rope");
        // Each side is a quarter turn further. Side 0 stands at z = 3.5 with its length along x;
        // side 1 stands at x = 3.5, and the same angle turns its length along z.
        const float a = side * 1.5707963f;
        rope->set_position({3.5f * std::sin(a), 1, 3.5f * std::cos(a)});
        rope->set_rotation(glm::angleAxis(a, glm::vec3(0, 1, 0)));
        rope->add<BoxCollider>()->size = {7, 1, 0.1f};
      }
    }
    auto controller = fighter_controller();
    build_fighter(scene, controller, -0.6f, "BodyP1", volumes);
    build_fighter(scene, controller, 0.6f, "BodyP2", volumes);
  });
  engine.load_scene_now("BenchRing");
  // These frames are not timed: the first ones carry start-up work and let the bodies settle.
  for (int i = 0; i < 120; ++i) engine.frame(false);
  constexpr int runs = 41, frames = 100;
  std::vector<double> per_frame;
  for (int r = 0; r < runs; ++r) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) engine.frame(false);
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    per_frame.push_back(spent.count() / frames);
  }
  // An odd number of runs has a true middle, index 20 of 41. nth_element puts only that one in its
  // sorted place, which is all that is read.
  std::nth_element(per_frame.begin(), per_frame.begin() + runs / 2, per_frame.end());
  return per_frame[runs / 2];
}

ZUB_BENCH("fight frame") {
  const double whole = median_frame(true);
  const double animation = median_frame(false);
  return {{"two fighters animated and simulated, not drawn", whole, "ms", 0.1},
          {"of which the two animators", animation, "ms", 0}};
}

}  // namespace
}  // namespace zub
