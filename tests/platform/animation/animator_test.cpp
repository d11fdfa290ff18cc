// The animator in a scene: transitions, layers, events, rebinding, root motion and properties.
#include <gtest/gtest.h>

#include "animation_fixture.h"
#include "platform/animation/animator.h"
#include "platform/animation/property_resolvers.h"
#include "platform/scene/engine.h"

namespace zub {
namespace {

// Rest pose: Hips at 1 m, Spine 0.5 m above it, Arm and Leg at rest rotations.
constexpr const char* stance_clip = R"({"duration": 1, "bones": [
  {"bone": "Arm", "rotation": {"times": [0], "values": [[0, 0, 0.0871557, 0.9961947]]}},
  {"bone": "Leg", "rotation": {"times": [0], "values": [[0.0436194, 0, 0, 0.9990482]]}}]})";
// The jab turns the arm 90 degrees about z and would swing the leg, which its layer's mask forbids.
constexpr const char* jab_clip = R"({"duration": 0.4, "bones": [
  {"bone": "Arm", "rotation": {"times": [0], "values": [[0, 0, 0.7071068, 0.7071068]]}},
  {"bone": "Leg", "rotation": {"times": [0], "values": [[0.3826834, 0, 0, 0.9238795]]}}],
  "events": [{"time": 0.14, "function": "AttackFunction", "int": 1}, {"time": 0.38, "function": "EndOfAttack"},
             {"time": 0.2, "function": "NobodyListens"}]})";
// The keys start from zero, not from the spine's rest height of 0.5, because the additive layer
// uses the change since the first key.
constexpr const char* breathe_clip = R"({"duration": 1, "bones": [
  {"bone": "Spine", "translation": {"times": [0, 0.5, 1], "values": [[0, 0, 0], [0, 0.1, 0], [0, 0, 0]]}}]})";
// One key holds the hips at 0.3 for half a second. Nothing moves, but the duration still sets when
// the exit time comes.
constexpr const char* slam_clip = R"({"duration": 0.5, "bones": [
  {"bone": "Hips", "translation": {"times": [0], "values": [[0, 0.3, 0]]}}]})";

// The tests address layers by index: 0 is Base, 1 is Strikes and 2 is Breath. NoAttack has no
// clip, so the arm keeps the Base pose there. Transitions from "*" can start in any state, which
// is why Attack has to be cleared after a jab.
constexpr const char* fighter = R"({
  "name": "Probe",
  "parameters": [{"name": "Attack", "type": "int"}, {"name": "Speed", "type": "float", "default": 1},
                 {"name": "BlockUp", "type": "bool"}, {"name": "Slam", "type": "trigger"}],
  "layers": [
    {"name": "Base", "states": [{"name": "Stance", "clip": "stance", "loop": true, "speed_parameter": "Speed"},
                                {"name": "Slammed", "clip": "slam"}],
     "transitions": [{"from": "*", "to": "Slammed", "conditions": [{"parameter": "Slam", "mode": "if"}], "duration": 0.1},
                     {"from": "Slammed", "to": "Stance", "exit_time": 1}]},
    {"name": "Strikes", "weight": 1, "mask": ["Arm"],
     "states": [{"name": "NoAttack"}, {"name": "LeftJab", "clip": "jab"}],
     "transitions": [{"from": "*", "to": "LeftJab", "duration": 0.1,
                      "conditions": [{"parameter": "Attack", "mode": "equals", "threshold": 1}]},
                     {"from": "LeftJab", "to": "NoAttack", "exit_time": 1, "duration": 0.1}]},
    {"name": "Breath", "blending": "additive", "weight": 0.5,
     "states": [{"name": "Breathe", "clip": "breathe", "loop": true}]}]})";

// Receives the jab's events by function name. The number given as "int" in the clip arrives as the
// handler's argument.
struct Striker : Component {
  Striker() {
    ZUB_EVENT_INT(AttackFunction);
    ZUB_EVENT(EndOfAttack);
  }
  void AttackFunction(int id) { attacks.push_back(id); }
  void EndOfAttack() {
    ++ends;
    // This runs at 0.38 s, just before the jab ends at 0.4 s. If Attack stayed 1, the transition
    // from any state would start the jab again.
    object().get<Animator>()->set_integer("Attack", 0);
  }
  std::vector<int> attacks;
  int ends = 0;
};

// Holds a small skeleton with an animator on its root. The scene is only registered in SetUp, so
// the object pointers stay null until load() builds it. A test that needs more objects must set
// build before calling load().
class AnimatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    shelf.add("stance", stance_clip);
    shelf.add("jab", jab_clip);
    shelf.add("breathe", breathe_clip);
    shelf.add("slam", slam_clip);
    Engine::register_scene("Animated", [this](Scene& scene) {
      root = scene.create("Fighter");
      hips = scene.create("Hips", root);
      hips->set_local_position({0, 1, 0});
      spine = scene.create("Spine", hips);
      spine->set_local_position({0, 0.5f, 0});
      arm = scene.create("Arm", spine);
      leg = scene.create("Leg", hips);
      striker = root->add<Striker>();
      striker->set_enabled(false);  // events reach disabled components too
      anim = root->add<Animator>(shelf.controller(fighter));
      build(scene);
    });
  }
  void load() { engine.load_scene_now("Animated"); }
  // At time scale 1 a frame is 1/60 s, and the numbers in the tests rest on that: 12 frames are
  // 0.2 s.
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.frame(false);
  }
  // Gives the signed angle of a rotation about a unit axis. For the arm's rest key, z is 0.0871557
  // = sin 5°, and twice the half angle gives 10 degrees.
  static float degrees_about(const glm::quat& q, const glm::vec3& axis) {
    return glm::degrees(2 * std::atan2(glm::dot(glm::vec3(q.x, q.y, q.z), axis), q.w));
  }

  testing::ClipShelf shelf;
  std::function<void(Scene&)> build = [](Scene&) {};
  Engine engine;
  Object *root = nullptr, *hips = nullptr, *spine = nullptr, *arm = nullptr, *leg = nullptr;
  Striker* striker = nullptr;
  Animator* anim = nullptr;
};

TEST_F(AnimatorTest, ATransitionsTargetIsCurrentFromItsFirstFrame) {
  load();
  frames(1);
  EXPECT_TRUE(anim->current_state(1).is_name("NoAttack"));
  anim->set_integer("Attack", 1);
  anim->set_trigger("Slam");
  frames(1);
  EXPECT_TRUE(anim->current_state(1).is_name("LeftJab"));
  // The fade lasts 0.1 s, about six frames, so one frame in it is still running.
  EXPECT_TRUE(anim->in_transition(1)) << "the source still fades out";
  EXPECT_EQ(anim->current_state(0).name, "Slammed");
  EXPECT_FALSE(anim->get_bool("Slam")) << "the transition consumed its trigger";
  // Forty frames are 0.67 s, longer than the slam's 0.5 s. The exit time of 1 therefore counts
  // whole clip lengths; as one second it would not have come yet.
  frames(40);
  EXPECT_EQ(anim->current_state(0).name, "Stance") << "left at its exit time";
}

TEST_F(AnimatorTest, AMaskedOverrideTouchesOnlyItsBonesAndAnAdditiveLayerAdds) {
  load();
  frames(1);
  EXPECT_NEAR(degrees_about(arm->local_rotation(), {0, 0, 1}), 10, 0.01);
  anim->set_integer("Attack", 1);
  // This makes 0.2 s, still short of the jab's end at 0.4 s.
  frames(12);  // the 0.1 s fade is over, the jab holds
  EXPECT_NEAR(degrees_about(arm->local_rotation(), {0, 0, 1}), 90, 0.01);
  // The stance holds the leg at 5 degrees and the jab's own key would turn it to 45, so a leaking
  // mask would show clearly.
  EXPECT_NEAR(degrees_about(leg->local_rotation(), {1, 0, 0}), 5, 0.01) << "the leg is not in the mask";
  // The breath adds half (its layer's weight) of its change since its first key, over the rest pose.
  const float t = 13.0f / 60.0f;
  // After 13 frames in all, t is about 0.217 s and the track has risen 0.1 * 0.217 / 0.5 = 0.043.
  // Half of that on the rest height of 0.5 gives about 0.522.
  EXPECT_NEAR(spine->local_position().y, 0.5f + 0.5f * 0.1f * t / 0.5f, 1e-4);
}

// A step longer than the clip passes both handled events at once. They must neither be skipped nor
// fire twice, and the clip's third event, which has no handler here, must do no harm.
TEST_F(AnimatorTest, EventsReachComponentsByNameOnceEvenAtBigFrameTimes) {
  load();
  frames(1);
  anim->set_integer("Attack", 1);
  engine.time().time_scale = 30;  // half a second a frame: the whole jab in one step
  frames(1);
  EXPECT_TRUE(anim->current_state(1).is_name("LeftJab"));
  // These frames leave time for the events, the exit at the clip's end and the fade back to
  // NoAttack.
  frames(3);
  EXPECT_EQ(striker->attacks, std::vector<int>{1});
  EXPECT_EQ(striker->ends, 1);
  EXPECT_TRUE(anim->current_state(1).is_name("NoAttack"));
}

TEST_F(AnimatorTest, RebindAndReactivationRestoreTheDefaults) {
  load();
  frames(1);
  anim->set_float("Speed", 0);
  anim->set_bool("BlockUp", true);
  anim->set_layer_weight(2, 0.1f);
  anim->play("LeftJab", 1, 0.5f);
  // Undoes the four changes above together: parameters, layer weight and current state all return
  // to what the controller's JSON gives.
  anim->rebind();
  EXPECT_EQ(anim->get_float("Speed"), 1);
  EXPECT_FALSE(anim->get_bool("BlockUp"));
  EXPECT_EQ(anim->layer_weight(2), 0.5f);
  EXPECT_EQ(anim->current_state(1).name, "NoAttack");

  anim->play("Slammed");
  // No transition asks for 7, so this changes the parameter without starting a jab.
  anim->set_integer("Attack", 7);
  root->set_active(false);
  frames(1);
  root->set_active(true);
  // No frame runs between the reactivation and these checks, so the defaults must already be back
  // when set_active returns.
  EXPECT_EQ(anim->current_state(0).name, "Stance");
  EXPECT_EQ(anim->get_integer("Attack"), 0);
  // Reading an unknown parameter gives 0 and is not an error.
  EXPECT_EQ(anim->get_integer("NoSuchParameter"), 0);
}

TEST_F(AnimatorTest, RootMotionMovesTheObjectOrGoesToAHandler) {
  shelf.add("walk", R"({"duration": 1, "bones": [
    {"bone": "Hips", "translation": {"times": [0, 1], "values": [[0, 1, 0], [0, 1, 1]]}}]})");
  auto walker = shelf.controller(R"({"root_bone": "Hips",
    "layers": [{"states": [{"name": "Walk", "clip": "walk", "loop": true}]}]})");
  load();
  anim->set_controller(walker);
  // Ninety frames are one and a half loops of a clip that moves 1 m per second. Taking the
  // position straight from the clip would give 0.5, as each loop jumps back to 0; adding up the
  // motion gives 1.5.
  frames(90);
  EXPECT_NEAR(root->position().z, 1.5f, 0.02f) << "loops count";
  EXPECT_NEAR(hips->local_position().z, 0, 1e-5) << "the root bone stays over the object";
  EXPECT_NEAR(hips->local_position().y, 1, 1e-5);

  glm::vec3 handed(0);
  // With a handler set, the motion is handed over and no longer applied, so the object's z stays
  // at 1.5 below.
  anim->root_motion_handler = [&](const glm::vec3& d) { handed += d; };
  root->set_rotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
  frames(30);
  EXPECT_NEAR(handed.x, 0.5f, 0.02f) << "in world space: turned right, forward is +x";
  EXPECT_NEAR(root->position().z, 1.5f, 0.02f);
}

struct Fader : Component {
  float alpha = 1;
};

TEST_F(AnimatorTest, FloatTracksDriveObjectsAndResolvedProperties) {
  // A resolver maps an object and a property name to the address of a float for the animator to
  // write. It returns null for what it does not know, such as the camera, whose position and
  // angles are driven without it.
  add_property_resolver([](Object& o, std::string_view property) -> float* {
    auto* fader = o.get<Fader>();
    return fader && property == "alpha" ? &fader->alpha : nullptr;
  });
  shelf.add("show", R"({"duration": 1, "properties": [
    {"path": "Screen/Logo", "property": "alpha", "times": [0, 1], "values": [0, 1]},
    {"path": "Camera", "property": "position.y", "times": [0, 1], "values": [2, 4]},
    {"path": "Camera", "property": "euler.y", "times": [0, 1], "values": [0, 90]}]})");
  Object* logo = nullptr;
  Object* camera = nullptr;
  // Set before load(), because the scene's builder calls it while the objects are created.
  build = [&](Scene& scene) {
    Object* screen = scene.create("Screen", root);
    // Logo sits under Panel, yet the clip's path is "Screen/Logo": the lookup must find it
    // although the path leaves out a level.
    logo = scene.create("Logo", scene.create("Panel", screen));
    logo->add<Fader>();
    camera = scene.create("Camera", root);
    camera->set_local_position({3, 0, 0});
  };
  load();
  anim->set_controller(shelf.controller(R"({"layers": [{"states": [{"name": "Show", "clip": "show"}]}]})"));
  anim->unscaled_time = true;
  engine.time().time_scale = 0;
  // Half a second into a one-second clip each track is at its middle: alpha 0.5, height 2 + 0.5 *
  // 2 = 3 and yaw 45 degrees.
  frames(30);
  EXPECT_NEAR(logo->get<Fader>()->alpha, 0.5f, 1e-4) << "plays on real time at time scale 0";
  EXPECT_NEAR(camera->local_position().y, 3, 1e-4);
  EXPECT_NEAR(camera->local_position().x, 3, 1e-6) << "unkeyed axes stay";
  EXPECT_NEAR(camera->local_euler_angles().y, 45, 1e-3);
}

}  // namespace
}  // namespace zub

namespace zub {
namespace {

TEST_F(AnimatorTest, LookAtTurnsTheChestAndHeadTowardAPoint) {
  build = [&](Scene& scene) { scene.create("Head", spine)->set_local_position({0, 0.3f, 0}); };
  load();
  anim->set_look_at_bones("Spine", "Head");
  // This frame poses the skeleton before the head's position is read to place the target.
  frames(1);
  Object* head = root->child("Hips")->child("Spine")->child("Head");
  // Far to the right: the chest takes half of the turn, the head the rest, within the limit.
  anim->set_look_at(head->position() + glm::vec3(100, 0, 0), 1, 0.5f, 1, 70);
  frames(1);
  // The target is so far off that it lies almost exactly 90 degrees to the side of both bones. The
  // chest turns 45, and the remaining 45 for the head are within its limit of 70.
  EXPECT_NEAR(degrees_about(spine->rotation(), {0, 1, 0}), 45, 0.5);
  EXPECT_NEAR(glm::dot(head->forward(), glm::vec3(1, 0, 0)), 1, 1e-3);
  anim->clear_look_at();
  frames(1);
  // None of the clips keys the spine's rotation, so the return to 0 shows that the rest pose is
  // written back and the look-at turn does not stay behind.
  EXPECT_NEAR(degrees_about(spine->rotation(), {0, 1, 0}), 0, 0.5) << "the pose takes the bones back";
}

}  // namespace
}  // namespace zub
