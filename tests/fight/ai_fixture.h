#pragma once
// The strike ring with the computer's brain added as the fight scene adds it, on an animator that has
// every parameter and idle state the brain reads and strikes for the specials 100, 108 and 22, and a
// ring volume that counts both fighters inside.
#include "fight/computer_opponent.h"
#include "fight/mid_position.h"
#include "strike_fixture.h"

namespace zub::testing {

inline std::shared_ptr<const zub::Controller> brain_controller() {
  static const char* json = R"({
    "name": "Brain",
    "parameters": [{"name": "Attack", "type": "int"}, {"name": "Passiv", "type": "int"},
                   {"name": "DodgeInt", "type": "int"}, {"name": "KO", "type": "int"},
                   {"name": "IdleInt", "type": "int"}, {"name": "SubmissionInt", "type": "int"},
                   {"name": "BlockUp", "type": "bool"}, {"name": "Injured", "type": "bool"},
                   {"name": "HardBreak", "type": "bool"}, {"name": "LowKickBlock", "type": "trigger"},
                   {"name": "StepForward", "type": "bool"}, {"name": "StepBackward", "type": "bool"},
                   {"name": "StepLeft", "type": "bool"}, {"name": "StepRight", "type": "bool"},
                   {"name": "BigStepForward", "type": "bool"}, {"name": "BigStepBackward", "type": "bool"},
                   {"name": "BigStepLeft", "type": "bool"}, {"name": "BigStepRight", "type": "bool"}],
    "layers": [
      {"name": "Base", "states": [{"name": "Stance", "loop": true}]},
      {"name": "Idle", "states": [{"name": "idle", "loop": true}]},
      {"name": "Strikes", "states": [{"name": "NoAttack", "loop": true}, {"name": "LeftJab", "loop": true},
                                     {"name": "Special", "loop": true}],
       "transitions": [
         {"from": "*", "to": "Special", "conditions": [{"parameter": "Attack", "mode": "equals", "threshold": 100}]},
         {"from": "*", "to": "Special", "conditions": [{"parameter": "Attack", "mode": "equals", "threshold": 108}]},
         {"from": "*", "to": "Special", "conditions": [{"parameter": "Attack", "mode": "equals", "threshold": 22}]}]},
      {"name": "Lock", "states": [{"name": "New State", "loop": true}]},
      {"name": "Reactions", "states": [{"name": "NoPassiv", "loop": true}]},
      {"name": "Grappling", "states": [{"name": "New State", "loop": true}, {"name": "IdleDefender", "loop": true},
                                       {"name": "IdleAttacker", "loop": true}]},
      {"name": "Block", "states": [{"name": "NoBlock", "loop": true}]}
    ]})";
  static const std::shared_ptr<const Controller> c = controller_from_json(json);
  return c;
}

class BrainRing : public StrikeRing {
 protected:
  void extra(Scene& scene) override {
    StrikeRing::extra(scene);
    for (Fighter* f : {&player, &computer}) f->animator->set_controller(brain_controller());
    ring = scene.create("Ring")->add<MidPosition>();
    ring->PlayersInTheRing = 2;
    middle = scene.create("RingMiddle");
    brain = add_computer_opponent(*computer.root, {.player = player.root,
                                                   .controller = controller,
                                                   .touch = touch,
                                                   .ring = ring,
                                                   .ring_middle = middle});
    brain.combat->Blockchance = 0;
  }
  // Places the computer that far from the player along the ring's length.
  void apart(float metres) {
    player.root->set_position({0, 1, 0});
    computer.root->set_position({0, 1, metres});
  }
  int attack() const { return computer.animator->get_integer("Attack"); }
  // Game seconds until the computer's first strike, or a negative value if none came within limit.
  float seconds_to_first_strike(float limit) {
    for (int f = 0; f < static_cast<int>(limit * 60); ++f) {
      frames(1);
      if (attack() != 0) return (f + 1) * frame_seconds;
    }
    return -1;
  }

  MidPosition* ring = nullptr;
  Object* middle = nullptr;
  ComputerOpponent brain;
};

}  // namespace zub::testing
