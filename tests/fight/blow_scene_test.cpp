// A blow the whole way: a tap on the screen, the controller, the fighters' real animator and clips,
// the strike frame's event, the hand's volume meeting the body's, and the life model.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "fight/controller.h"
#include "fight/health_script.h"
#include "fight/hit_script.h"
#include "fight/input_script.h"
#include "fight/look_at_script.h"
#include "fight/tackle.h"
#include "fight/touch_script.h"
#include "fight/tutorial_send.h"
#include "platform/animation/animator.h"
#include "platform/animation/event_check.h"
#include "platform/animation/library.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/render/model.h"
#include "platform/resources/resources.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene.h"

namespace zub {
namespace {

const std::filesystem::path assets =
    std::filesystem::path(ZUB_CONTENT_DIR).parent_path() / "build" / "assets";

// Searches depth first, the object itself before its children, and returns the first match or
// null.
Object* descendant(Object* o, std::string_view name) {
  if (o->name() == name) return o;
  for (Object* c : o->children())
    if (Object* found = descendant(c, name)) return found;
  return nullptr;
}

// Builds two complete fighters from the baked assets, with a left hand volume and a body volume on
// each. make() creates one fighter and wire() links it to its opponent, so both must exist before
// either is wired.
class BlowScene : public ::testing::Test {
 protected:
  struct Fighter {
    Object* root = nullptr;
    Animator* animator = nullptr;
    HealthScript* health = nullptr;
    InputScript* input = nullptr;
    LookAtScript* look = nullptr;
    HitScript* left_hand = nullptr;
  };

  void SetUp() override {
    // Without the baked controller there is nothing to play, so the test is skipped rather than
    // failed. GTEST_SKIP also leaves SetUp, and no scene is loaded.
    if (!std::filesystem::exists(assets / "Controllers" / "NewBoxerAC 1.json"))
      GTEST_SKIP() << "assets not baked";
    // Must come before the scene is loaded, because build() loads the model and the controller
    // from this root.
    resources::set_root(assets);
    input().attach(engine);
    Engine::register_scene("Blow", [this](Scene& scene) { build(scene); });
    engine.load_scene_now("Blow");
  }

  void build(Scene& scene) {
    // Close enough for the lead hand's reach: the baked jab's wrist ends 0.41 m ahead of the root.
    make(scene, player, "Player1", {0, 0, -0.35f}, false);
    make(scene, computer, "Player2", {0, 0, 0.35f}, true);
    wire(player, computer);
    wire(computer, player);
    Object* logic = scene.create("GameLogic");
    controller = logic->add<fight::Controller>();
    controller->PlayerAnimator = player.animator;
    controller->OtherPlayerAnimC = computer.animator;
    TouchScript* touch = logic->add<TouchScript>();
    touch->PlayerAnimator = player.animator;
    touch->HealthScriptS = player.health;
    // The player's input alone is given the controller; the computer's is left without one.
    player.input->ControllerScript = controller;
  }

  void make(Scene& scene, Fighter& f, const std::string& name, glm::vec3 at, bool ai) {
    f.root = scene.create(name);
    f.root->set_tag(name);
    f.root->set_position(at);
    auto model = Model::load("PrefabMeshes/Base");
    ASSERT_TRUE(model);
    // The model's bones have to be in place before the search for the hand below, which would
    // otherwise find nothing to attach the volume to.
    model->instantiate(scene, f.root);
    f.animator = f.root->add<Animator>(load_controller("Controllers/NewBoxerAC 1"));
    f.health = f.root->add<HealthScript>();
    f.health->AIBool = ai;
    f.input = f.root->add<InputScript>();
    f.input->AI_Bool = ai;
    // The same value in all 150 entries means the test does not depend on which one the jab reads.
    f.input->AttackListDmg.assign(150, -40);
    f.look = f.root->add<LookAtScript>();
    f.root->add<Tackle>()->AiBool = ai;  // the ground game's events
    if (!ai) f.root->add<Tutorial_Send>();

    // The body volume: chest to crown, a little ahead of the root as the stance leans forward.
    Object* body = scene.create("Body");
    body->set_tag(ai ? "BodyP2" : "BodyP1");
    body->set_parent(f.root, false);
    body->set_local_position({0, 1.3f, 0.05f});
    auto* torso = body->add<CapsuleCollider>();
    // The roots stand 0.7 m apart. With the volume 0.05 m forward and this radius, its front lies
    // 0.43 m from the player's root. The wrist at 0.41 m plus the fist's 0.07 m radius gets to
    // 0.48 m, enough to touch.
    torso->radius = 0.22f;
    torso->height = 1.0f;
    torso->set_trigger(true);

    Object* hand = scene.create("LeftHandVolume");
    hand->set_parent(descendant(f.root, "Bip001 L Hand"), false);
    auto* fist = hand->add<CapsuleCollider>();
    fist->radius = 0.07f;
    fist->height = 0.16f;
    fist->set_trigger(true);
    f.left_hand = hand->add<HitScript>();
    f.left_hand->AI_Bool = ai;
    // The hand starts disarmed, so that contact outside a strike is not taken for a blow.
    f.left_hand->arm(false);
  }

  // Links one direction only, so build() calls it twice with the fighters swapped. The tallies are
  // pointers into the two input scripts, which must live as long as the health scripts use them.
  void wire(Fighter& f, Fighter& other) {
    f.health->PlayerAnimator = f.animator;
    f.health->OtherPlayerAnimC = other.animator;
    f.health->own_tally = &f.input->tally;
    f.health->attacker_tally = &other.input->tally;
    f.input->PlayerAnimator = f.animator;
    f.input->OtherPlayerAnimC = other.animator;
    f.input->look = f.look;
    f.input->MyLeftHand = f.left_hand;
    f.left_hand->InputScript = f.input;
    // The hand reports to the opponent's health script, not to its owner's. As no other hand has a
    // volume, a left-hand strike is the one kind that can land in this scene.
    f.left_hand->otherHealthScript = other.health;
    f.look->OtherOpponent = other.root;
    f.look->PlayerAnimator = f.animator;
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.frame(false);
  }

  Engine engine;
  Fighter player, computer;
  fight::Controller* controller = nullptr;
};

TEST_F(BlowScene, ATapLandsThePlayersLeftJabOnTheStandingOpponent) {
  frames(30);  // the fighters settle into their stance, facing each other
  // Read after the settling frames, so the comparison covers just what the tap brings about.
  const float life = computer.health->life;
  input().inject_finger(7, FingerEvent::Kind::down, {0.75f, 0.6f});
  frames(2);
  // The finger lifts where it went down, which keeps this a tap and not a swipe. The frames in
  // between let the press be handled before the release.
  input().inject_finger(7, FingerEvent::Kind::up, {0.75f, 0.6f});
  frames(2);
  // Layer 2 holds the strikes. The state is checked early, while the jab is still playing; the 40
  // frames that follow give it time to land.
  EXPECT_EQ(player.animator->current_state(2).name, "LeftJab");
  frames(40);
  EXPECT_LT(computer.health->life, life);
  EXPECT_EQ(computer.health->KOInt, 1);
  EXPECT_EQ(player.input->tally.TotalPunchesStarted, 1);
  // One strike started and one hit counted: the volumes may overlap for several frames, but the
  // jab must score once.
  EXPECT_EQ(player.input->tally.RoundHits, 1);
}

TEST_F(BlowScene, TheStrikeClipsEventsAllHaveAReceiverOnTheFighter) {
  std::vector<const Component*> fighter;
  // Takes the components of the root object alone. A receiver on a child, such as the hand's
  // HitScript, is not in this list, so an event that relied on it would be reported as missing.
  for (auto& c : player.root->components()) fighter.push_back(c.get());
  std::vector<std::string> missing = unhandled_events(*player.animator->controller(), fighter);
  EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
}

}  // namespace
}  // namespace zub
