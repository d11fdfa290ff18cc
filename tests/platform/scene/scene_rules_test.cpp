// The rules of the frame that the game's components lean on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/engine.h"

namespace zub {
namespace {

// Pins down the order and timing that components get from the engine. Probe writes its lifecycle
// calls into this shared list and counts events and routine steps; a test fills in build, loads
// the scene "Probe", steps frames and compares. The list outlives each test, so SetUp empties it.
// The registered scene function calls whatever build holds at that moment, so build has to be
// assigned before the load.
std::vector<std::string> calls;

struct Probe : Component {
  explicit Probe(std::string tag) : tag(std::move(tag)) { ZUB_EVENT_INT(Hit); }
  std::string tag;
  int hits = 0;
  int ticks = 0;
  void Awake() override { calls.push_back(tag + ".Awake"); }
  void Start() override { calls.push_back(tag + ".Start"); }
  void Update() override { calls.push_back(tag + ".Update"); }
  void Hit(int amount) { hits += amount; }
  Routine Tick(float every) {
    for (;;) {
      // Counted before the wait, so ticks is one more than the number of waits that have ended.
      ++ticks;
      co_await seconds(every);
    }
  }
};

class SceneRules : public ::testing::Test {
 protected:
  void SetUp() override {
    calls.clear();
    // The lambda points to this fixture, so every test registers the name anew; one left from an
    // earlier test would point to a destroyed fixture.
    Engine::register_scene("Probe", [this](Scene& scene) { build(scene); });
  }
  std::function<void(Scene&)> build = [](Scene&) {};
  Engine engine;
};

TEST_F(SceneRules, AwakeStartAndUpdateRunInOrderOfAdding) {
  build = [](Scene& scene) {
    Object* a = scene.create("a");
    a->add<Probe>("first");
    Object* b = scene.create("b");
    b->add<Probe>("second")->set_enabled(false);
    a->add<Probe>("third");
  };
  engine.load_scene_now("Probe");
  engine.frame(false);
  // The third probe wakes before the second although it was added later: the order goes by object,
  // then by component within the object. All Awake calls come before the first Start, and all
  // Start calls before the first Update. The disabled probe gets Awake and nothing else.
  std::vector<std::string> expected{"first.Awake", "third.Awake",  "second.Awake", "first.Start",
                                    "third.Start", "first.Update", "third.Update"};
  EXPECT_EQ(calls, expected);
}

TEST_F(SceneRules, DisabledComponentKeepsEventsAndRoutines) {
  Probe* probe = nullptr;
  build = [&](Scene& scene) { probe = scene.create("p")->add<Probe>("p"); };
  engine.load_scene_now("Probe");
  probe->start_routine(probe->Tick(frame_seconds));
  EXPECT_EQ(probe->ticks, 1) << "the first step runs inside the call";
  probe->set_enabled(false);
  for (int i = 0; i < 3; ++i) engine.frame(false);
  // One step from the call and one for each of the 3 frames, as the wait is one frame long.
  EXPECT_EQ(probe->ticks, 4);
  EXPECT_TRUE(probe->object().send_event("Hit", EventArgs{2}));
  EXPECT_EQ(probe->hits, 2);
  EXPECT_FALSE(probe->object().send_event("Nobody"));
}

TEST_F(SceneRules, DeactivatingAnAncestorEndsRoutines) {
  Probe* probe = nullptr;
  Object* parent = nullptr;
  build = [&](Scene& scene) {
    parent = scene.create("parent");
    probe = scene.create("child", parent)->add<Probe>("p");
  };
  engine.load_scene_now("Probe");
  probe->start_routine(probe->Tick(frame_seconds));
  engine.frame(false);
  // Off and on again with no frame between, so the routine has to end in the first call and stay
  // ended. ticks stops at 2: the starting step and one frame.
  parent->set_active(false);
  parent->set_active(true);
  for (int i = 0; i < 3; ++i) engine.frame(false);
  EXPECT_EQ(probe->ticks, 2);
  EXPECT_FALSE(probe->has_routines());
}

TEST_F(SceneRules, TimeScaleZeroFreezesGameTimeButNotRealTime) {
  Probe* game = nullptr;
  Probe* menu = nullptr;
  build = [&](Scene& scene) {
    game = scene.create("g")->add<Probe>("g");
    menu = scene.create("m")->add<Probe>("m");
  };
  engine.load_scene_now("Probe");
  // The probe is a parameter and not a capture, because a coroutine keeps its parameters but not
  // the captures of its lambda object.
  auto real_tick = [](Probe* p) -> Routine {
    for (;;) {
      ++p->ticks;
      co_await real_seconds(frame_seconds);
    }
  };
  game->start_routine(game->Tick(frame_seconds));
  menu->start_routine(real_tick(menu));
  engine.time().time_scale = 0;
  for (int i = 0; i < 5; ++i) engine.frame(false);
  // Both routines took their first step before time stopped. The menu then adds one in each of 5
  // frames, which makes 6.
  EXPECT_EQ(game->ticks, 1);
  EXPECT_EQ(menu->ticks, 6);
  EXPECT_EQ(engine.time().time, 0.0);
}

TEST_F(SceneRules, WaitsFollowTheTimeScale) {
  Probe* probe = nullptr;
  build = [&](Scene& scene) { probe = scene.create("p")->add<Probe>("p"); };
  engine.load_scene_now("Probe");
  engine.time().time_scale = 0.5f;
  probe->start_routine(probe->Tick(1.0f));
  int frames = 0;
  // The limit ends the loop should the wait never finish.
  while (probe->ticks < 2 && frames < 1000) {
    engine.frame(false);
    ++frames;
  }
  EXPECT_EQ(frames, 120) << "a wait of 1 s at half speed lasts 2 s of real time";
}

TEST_F(SceneRules, FixedStepsFollowGameTime) {
  struct Fixed : Component {
    int steps = 0;
    void FixedUpdate() override { ++steps; }
  };
  Fixed* fixed = nullptr;
  build = [&](Scene& scene) { fixed = scene.create("f")->add<Fixed>(); };
  engine.load_scene_now("Probe");
  engine.time().time_scale = 0.5f;
  for (int i = 0; i < 60; ++i) engine.frame(false);
  // 60 frames at half speed are 0.5 s of game time, worth 30 steps.
  EXPECT_EQ(fixed->steps, 30);
  engine.time().time_scale = 0;
  for (int i = 0; i < 60; ++i) engine.frame(false);
  EXPECT_EQ(fixed->steps, 30);
}

TEST_F(SceneRules, DestroyedObjectsLeaveAtTheEndOfTheFrameAndStayReadable) {
  Object* doomed = nullptr;
  build = [&](Scene& scene) {
    doomed = scene.create("doomed");
    scene.create("child", doomed);
  };
  engine.load_scene_now("Probe");
  engine.active_scene()->destroy(doomed);
  EXPECT_TRUE(doomed->alive());
  engine.frame(false);
  EXPECT_FALSE(doomed->alive());
  // The pointer stays readable after the object has left the scene, so code that still holds it
  // can ask alive().
  EXPECT_EQ(doomed->name(), "doomed");
  EXPECT_EQ(engine.find("doomed"), nullptr);
  EXPECT_EQ(engine.find("child"), nullptr);
}

TEST_F(SceneRules, KeptObjectsSurviveASceneChangeAndSceneChangesResetTheTimeScale) {
  build = [&](Scene& scene) {
    // The second load runs this again; without the check there would be two persistent roots.
    if (!engine.find("music")) engine.keep_across_scenes(scene.create("music"));
  };
  engine.load_scene_now("Probe");
  engine.time().time_scale = 0.25f;
  engine.load_scene("Probe");
  engine.frame(false);
  EXPECT_NE(engine.find("music"), nullptr);
  EXPECT_EQ(engine.time().time_scale, 1.0f);
  EXPECT_EQ(engine.persistent_scene().roots().size(), 1u);
}

TEST(Transform, YawTurnsForwardIntoRightAndChildrenFollow) {
  Scene scene("t");
  Object* parent = scene.create("parent");
  Object* child = scene.create("child", parent);
  child->set_local_position({0, 0, 1});
  // A yaw of 90 degrees turns +z into +x, so the child at local (0, 0, 1) lands at world (1, 0,
  // 0).
  parent->set_euler_angles({0, 90, 0});
  EXPECT_NEAR(parent->forward().x, 1, 1e-5);
  EXPECT_NEAR(child->position().x, 1, 1e-5);
  EXPECT_NEAR(child->position().z, 0, 1e-5);
  const glm::vec3 e = quat_to_euler(euler_to_quat({10, 20, 30}));
  EXPECT_NEAR(e.x, 10, 1e-3);
  EXPECT_NEAR(e.y, 20, 1e-3);
  EXPECT_NEAR(e.z, 30, 1e-3);
  // Detaching keeps the place in the world, not the local position, which had x = 0.
  child->set_parent(nullptr);
  EXPECT_NEAR(child->position().x, 1, 1e-5);
}

}  // namespace
}  // namespace zub
