// The rules of triggers and bodies that the fight leans on: a volume switched on while it overlaps
// enters again, fast limbs are swept, a stopped clock steps nothing, and callbacks reach disabled
// components.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/engine.h"

namespace zub {
namespace {

// Runs small scenes through the engine and counts the physics callbacks that arrive. A test
// assigns build, calls load, which has the engine call build on the new scene, then advances with
// frames and compares the Listener's counters. The object pointers a test keeps are filled in by
// build, so they are null until load has run. Mover drives objects from FixedUpdate, while other
// tests move or switch objects between frames.
struct Listener : Component {
  int enters = 0, stays = 0, exits = 0, collisions = 0;
  std::string last_other;
  void OnTriggerEnter(Collider& other) override {
    ++enters;
    last_other = other.object().name();
  }
  void OnTriggerStay(Collider&) override { ++stays; }
  void OnTriggerExit(Collider&) override { ++exits; }
  void OnCollisionEnter(const Collision& c) override {
    ++collisions;
    last_other = c.object->name();
  }
};

// Moves its object by a fixed offset at every fixed step, before physics runs.
struct Mover : Component {
  glm::vec3 per_step{0};
  void FixedUpdate() override { object().translate(per_step); }
};

class TriggerRules : public ::testing::Test {
 protected:
  void SetUp() override {
    // The lambda reads build when the scene loads, not here, so a test can still assign it after
    // SetUp.
    Engine::register_scene("Physics", [this](Scene& scene) { build(scene); });
  }
  void load() { engine.load_scene_now("Physics"); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.frame(false);
  }
  // A solid 0.3 m box at the origin, the body that limbs hit.
  static Object* body(Scene& scene) {
    Object* o = scene.create("Body");
    o->set_tag("BodyP2");
    // The size is the full edge, so the faces lie 0.15 m from the centre; a limb of radius 0.1
    // touches along an axis only within 0.25 m.
    o->add<BoxCollider>()->size = glm::vec3(0.3f);
    return o;
  }
  static SphereCollider* limb(Scene& scene, const glm::vec3& at, float radius = 0.1f) {
    Object* o = scene.create("Limb");
    o->set_position(at);
    auto* sphere = o->add<SphereCollider>();
    sphere->radius = radius;
    sphere->set_trigger(true);
    return sphere;
  }
  std::function<void(Scene&)> build = [](Scene&) {};
  Engine engine;
};

TEST_F(TriggerRules, SwitchingOnInsideABodyEntersEveryTimeEvenAfterOffInTheSameFrame) {
  Listener* listener = nullptr;
  Object* limb_object = nullptr;
  build = [&](Scene& scene) {
    body(scene);
    limb_object = &limb(scene, {0, 0, 0})->object();
    // Disabled: callbacks still reach it.
    listener = limb_object->add<Listener>();
    listener->set_enabled(false);
    // Starting inactive keeps the overlap at the origin silent until the test switches the limb
    // on.
    limb_object->set_active(false);
  };
  load();
  frames(2);
  EXPECT_EQ(listener->enters, 0);

  limb_object->set_active(true);
  frames(1);
  EXPECT_EQ(listener->enters, 1);
  EXPECT_EQ(listener->last_other, "Body");
  frames(2);
  EXPECT_EQ(listener->enters, 1);
  // The frame that enters sends no stay: one frame of entering and two more give 1 enter and 2
  // stays.
  EXPECT_EQ(listener->stays, 2);

  // Both switches fall between two frames, so the limb is active at the steps before and after;
  // the second enter shows that the switch itself counts.
  limb_object->set_active(false);
  limb_object->set_active(true);
  frames(1);
  EXPECT_EQ(listener->enters, 2) << "off and on within a frame enters again";

  // Only the collider goes off here; the object and its listener stay active.
  limb_object->get<SphereCollider>()->set_enabled(false);
  frames(2);
  EXPECT_EQ(listener->exits, 0) << "a volume switched off sends no exit";
  EXPECT_EQ(listener->stays, 2) << "and hears no more";
}

TEST_F(TriggerRules, BothSidesAndTheBodysObjectHear) {
  Listener* on_body = nullptr;
  Listener* on_root = nullptr;
  build = [&](Scene& scene) {
    on_body = body(scene)->add<Listener>();
    Object* root = scene.create("Fighter");
    root->add<Rigidbody>()->set_kinematic(true);
    on_root = root->add<Listener>();
    // The hand has neither a body nor a listener of its own. Its trigger belongs to the Rigidbody
    // on its parent, and that is where on_root hears it.
    Object* hand = scene.create("Hand", root);
    auto* sphere = hand->add<SphereCollider>();
    sphere->set_trigger(true);
  };
  load();
  frames(1);
  EXPECT_EQ(on_body->enters, 1);
  // The other side is named by the collider's object, not by the object that holds the Rigidbody.
  EXPECT_EQ(on_body->last_other, "Hand");
  EXPECT_EQ(on_root->enters, 1);
}

TEST_F(TriggerRules, AFastLimbDoesNotPassThroughABodyUnseen) {
  Listener* listener = nullptr;
  build = [&](Scene& scene) {
    body(scene);
    SphereCollider* sphere = limb(scene, {-3, 0, 0});
    // From -3 the limb goes to -1, +1 and +3, and none of these is within the 0.25 m needed to
    // touch.
    sphere->object().add<Mover>()->per_step = {2, 0, 0};
    listener = sphere->object().add<Listener>();
  };
  load();
  // Steps land at -1 and +1: the body lies between two poses, never at one.
  frames(3);
  EXPECT_EQ(listener->enters, 1);
  frames(1);
  EXPECT_EQ(listener->exits, 1);
}

TEST_F(TriggerRules, AStoppedClockStepsNothing) {
  Listener* listener = nullptr;
  Mover* mover = nullptr;
  build = [&](Scene& scene) {
    body(scene);
    listener = limb(scene, {0, 0, 0})->object().add<Listener>();
    mover = listener->object().add<Mover>();
    mover->per_step = {0, 1, 0};
  };
  load();
  engine.time().time_scale = 0;
  frames(5);
  EXPECT_EQ(listener->enters, 0);
  EXPECT_FLOAT_EQ(listener->object().position().y, 0) << "no FixedUpdate ran";
  engine.time().time_scale = 1;
  // Cleared before the clock runs again, or the first fixed step would lift the limb 1 m, out of
  // reach of the body, before physics looked.
  mover->per_step = {};
  frames(1);
  EXPECT_EQ(listener->enters, 1);
}

TEST_F(TriggerRules, BodiesFallCollideAndAreFoundByQueries) {
  Listener* listener = nullptr;
  Object* ball = nullptr;
  Object* pusher = nullptr;
  build = [&](Scene& scene) {
    Object* floor = scene.create("Floor");
    floor->set_tag("Ring");
    // A box 1 m high centred at -0.5 has its top at y = 0, the height the checks below count from.
    floor->set_position({0, -0.5f, 0});
    floor->add<BoxCollider>()->size = {20, 1, 20};
    ball = scene.create("Ball");
    ball->set_position({0, 2, 0});
    ball->add<SphereCollider>()->radius = 0.25f;
    ball->add<Rigidbody>()->set_constraints(freeze_rotation);
    listener = ball->add<Listener>();
    pusher = scene.create("Pusher");
    pusher->set_position({5, 1, 0});
    pusher->add<BoxCollider>();
    pusher->add<Rigidbody>()->set_kinematic(true);
  };
  load();
  frames(120);
  // One landing is one collision: resting on the floor afterwards adds no more.
  EXPECT_EQ(listener->collisions, 1);
  EXPECT_EQ(listener->last_other, "Floor");
  // The ball rests with its centre one radius above the floor.
  EXPECT_NEAR(ball->position().y, 0.25f, 0.03f);

  PhysicsWorld& world = physics_of(*engine.active_scene());
  // At x = 3 the ray misses the ball and the pusher and meets the floor's top after 5 m.
  auto hit = world.raycast({3, 5, 0}, {0, -1, 0}, 10);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->object().name(), "Floor");
  EXPECT_NEAR(hit->distance, 5, 1e-3);
  EXPECT_NEAR(hit->normal.y, 1, 1e-3);
  EXPECT_FALSE(world.raycast({3, 5, 0}, {0, -1, 0}, 10, {.tag = "Nothing"}));
  // The sphere spans y from 0.15 to 0.35, inside the ball and clear of the floor, so one collider
  // is found.
  EXPECT_EQ(world.overlap_sphere({0, 0.25f, 0}, 0.1f).size(), 1u);

  pusher->set_position({1, 1, 0});
  // The new position reaches the physics world during a frame, so the query has to wait for one.
  frames(1);
  auto at_pusher = world.overlap_box({1, 1, 0}, glm::vec3(0.1f), glm::quat(1, 0, 0, 0));
  ASSERT_EQ(at_pusher.size(), 1u) << "a kinematic body follows its object";
  EXPECT_EQ(at_pusher[0]->object().name(), "Pusher");
}

}  // namespace
}  // namespace zub
