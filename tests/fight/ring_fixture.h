/*
 * Builds a two-fighter scene on a real engine and lets tests strike, advance time and read the
 * results. SetUp only registers the scene; load() builds it and runs one frame, so a test can
 * register its own "Ring" first to change start values. Each life model holds the other fighter's
 * animator and tally, and its outward calls end up in one shared SeamLog. The blow helpers call
 * the life model directly, while effects that need time appear only after frames() or
 * seconds_of_game().
 */
#pragma once
// Two fighters in a ring scene, each with an animator on the fight's layers, a life model and a
// facing; the seams that the life model calls are recorded.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fight/health_script.h"
#include "fight/hit_tally.h"
#include "fight/look_at_script.h"
#include "platform/animation/animator.h"
#include "platform/animation/controller_json.h"
#include "platform/scene/engine.h"

namespace zub::testing {

// An animator controller that plays no clips, for fixtures that only read and set its states.
inline std::shared_ptr<const Controller> controller_from_json(std::string_view json) {
  std::string error;
  auto c = parse_controller_json(
      json, [](std::string_view) { return nullptr; }, error);
  // The expectation is not fatal: after a parse error the failure is recorded and the pointer is
  // still returned.
  EXPECT_TRUE(c) << error;
  return c;
}

// The layers and parameters of the fighters' animator that the life model reads and writes.
inline std::shared_ptr<const Controller> ring_controller() {
  // The order of the layers matters, because tests address them by index: play("ClinchAttack", 5)
  // means Grappling, counted from 0.
  static const char* json = R"({
    "name": "Ring",
    "parameters": [{"name": "Attack", "type": "int"}, {"name": "Passiv", "type": "int"},
                   {"name": "KO", "type": "int"}, {"name": "SubmissionInt", "type": "int"},
                   {"name": "GroundInt", "type": "int"}, {"name": "IdleInt", "type": "int"},
                   {"name": "BlockUp", "type": "bool"}, {"name": "BlockBreaker", "type": "bool"},
                   {"name": "Injured", "type": "bool"}, {"name": "CelebrationPunch", "type": "trigger"}],
    "layers": [
      {"name": "Stance", "states": [{"name": "Stance", "loop": true}]},
      {"name": "Idle", "states": [{"name": "idle", "loop": true}]},
      {"name": "Strikes", "states": [{"name": "NoAttack", "loop": true}]},
      {"name": "Lock", "states": [{"name": "NoAttack", "loop": true}, {"name": "Locked", "loop": true}]},
      {"name": "Reactions", "states": [{"name": "NoPassiv", "loop": true}]},
      {"name": "Grappling", "states": [{"name": "New State", "loop": true}, {"name": "ClinchAttack", "loop": true},
                                       {"name": "ClinchIdleDefnder", "loop": true}]},
      {"name": "Block", "states": [{"name": "NoBlock", "loop": true}]}
    ]})";
  // Parsed once and shared by both fighters' animators.
  static const std::shared_ptr<const Controller> controller = controller_from_json(json);
  return controller;
}

// Both fighters write to the same log, so an entry does not tell which of them caused it. It
// belongs to the fixture and outlives a reload of the scene; a test that loads twice has to reset
// it.
struct SeamLog {
  std::vector<FightDecision> decisions;
  std::vector<int> counters;
  int input_scripts_disabled = 0;
  int ground_exits = 0;
  // Unlike the other fields this is an input: a test sets it and the life model reads it through
  // player_lies_at_bottom.
  bool at_bottom = false;
  std::vector<bool> locks;
};

class Ring : public ::testing::Test {
 protected:
  struct Fighter {
    Object* root = nullptr;
    Animator* animator = nullptr;
    HealthScript* health = nullptr;
    LookAtScript* look = nullptr;
    HitTally tally;
  };

  void SetUp() override {
    Engine::register_scene("Ring", [this](Scene& scene) { build(scene); });
  }
  // Override to add to the ring before it wakes.
  virtual void extra(Scene&) {}

  void build(Scene& scene) {
    // Both fighters must exist before wiring, since each takes pointers from the other. They stand
    // 1.2 apart on the z axis.
    make(scene, player, "Player1", false, {0, 1, -0.6f});
    make(scene, computer, "Player2", true, {0, 1, 0.6f});
    wire(player, computer);
    wire(computer, player);
    extra(scene);
  }
  void make(Scene& scene, Fighter& f, const std::string& name, bool ai, glm::vec3 at) {
    f.root = scene.create(name);
    f.root->set_tag(name);
    f.root->set_position(at);
    f.animator = f.root->add<Animator>(ring_controller());
    f.health = f.root->add<HealthScript>();
    f.health->AIBool = ai;
    f.health->StartLife = 1000;
    f.health->StartEnergy = 100;
    // The critical counter may reach 11 without a stun; the twelfth plain blow passes it.
    f.health->MaxStepsCounter = 11;
    f.look = f.root->add<LookAtScript>();
  }
  void wire(Fighter& f, Fighter& other) {
    f.health->PlayerAnimator = f.animator;
    f.health->OtherPlayerAnimC = other.animator;
    // Each tally is seen from two sides: as its owner's own_tally and as the opponent's
    // attacker_tally.
    f.health->own_tally = &f.tally;
    f.health->attacker_tally = &other.tally;
    f.look->OtherOpponent = other.root;
    f.look->PlayerAnimator = f.animator;
    HealthSeams& s = f.health->seams;
    s.decide_fight = [this](const FightDecision& d) { log.decisions.push_back(d); };
    s.computer_counter = [this](int attack) { log.counters.push_back(attack); };
    s.disable_input_scripts = [this] { ++log.input_scripts_disabled; };
    s.end_ground_from_top = [this] { ++log.ground_exits; };
    s.player_lies_at_bottom = [this] { return log.at_bottom; };
    s.lock_attacks = [this](bool locked, bool) { log.locks.push_back(locked); };
  }
  void load() {
    engine.load_scene_now("Ring");
    frames(1);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.frame(false);
  }
  // Converts game seconds to frames, rounded to the nearest. Half the time scale gives twice as
  // many frames for the same game time. The scale is read once, before the first frame runs, and
  // must be above zero.
  void seconds_of_game(float s) {
    frames(static_cast<int>(s / (frame_seconds * engine.time().time_scale) + 0.5f));
  }

  // A standing blow as the hit chain delivers it: damage queued, attack id left, then the contact.
  static void blow(Fighter& victim, float damage, int attack = 1) {
    // Damage is negative. Both values must be in place before GetLife2, which takes no arguments.
    // With -100 and attack 1 a fresh fighter drops from 1000 to 875.
    victim.health->LifeFloat = damage;
    victim.health->KOInt = victim.health->KOInteger = attack;
    victim.health->GetLife2();
  }
  // On the ground the reaction code is passed as an argument, and no attack id is set.
  static void ground(Fighter& victim, float damage, int passiv) {
    victim.health->LifeFloat = damage;
    victim.health->GetLifeGround(passiv);
  }

  Engine engine;
  Fighter player, computer;
  SeamLog log;
};

}  // namespace zub::testing
