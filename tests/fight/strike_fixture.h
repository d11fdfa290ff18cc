/*
 * Extends the two-fighter ring with what a strike needs from button to contact. A tap on the
 * controller sets the Attack integer on the player's animator; the strike script's AttackFunction
 * then queues the damage on the opponent's life model and arms a limb, and that limb's trigger
 * contact lands the blow. The fixture plays no clips, so tests call the clip events themselves, in
 * that order. All of it is added through extra(), which runs before the scene wakes.
 */
#pragma once
// Two fighters in a ring with their strike components and the player's controls: an animator with
// the fight's layers, a life model, a facing, a strike script, four limb volumes and, for the player,
// the controller and the touch control on a controller object.
#include <gtest/gtest.h>

#include "fight/controller.h"
#include "fight/hit_script.h"
#include "fight/input_script.h"
#include "fight/touch_script.h"
#include "ring_fixture.h"

namespace zub::testing {

// The layers keep the order of the ring's controller, so layer indices mean the same in both.
// Grappling has no clinch states here, so a clinch cannot be played in this fixture. The zub::
// prefix tells the animator's controller from fight::Controller.
inline std::shared_ptr<const zub::Controller> strike_controller() {
  static const char* json = R"({
    "name": "Strikes",
    "parameters": [{"name": "Attack", "type": "int"}, {"name": "Passiv", "type": "int"},
                   {"name": "DodgeInt", "type": "int"}, {"name": "KO", "type": "int"},
                   {"name": "IdleInt", "type": "int"}, {"name": "BlockUp", "type": "bool"},
                   {"name": "Injured", "type": "bool"}, {"name": "StepForward", "type": "bool"},
                   {"name": "HardBreak", "type": "bool"}],
    "layers": [
      {"name": "Base", "states": [{"name": "Stance", "loop": true}]},
      {"name": "Idle", "states": [{"name": "idle", "loop": true}]},
      {"name": "Strikes", "states": [{"name": "NoAttack", "loop": true}, {"name": "LeftJab", "loop": true},
                                     {"name": "ExitAnim", "loop": true}]},
      {"name": "Lock", "states": [{"name": "New State", "loop": true}]},
      {"name": "Reactions", "states": [{"name": "NoPassiv", "loop": true}]},
      {"name": "Grappling", "states": [{"name": "New State", "loop": true}]},
      {"name": "Block", "states": [{"name": "NoBlock", "loop": true}]}
    ]})";
  static const std::shared_ptr<const Controller> c = controller_from_json(json);
  return c;
}

class StrikeRing : public Ring {
 protected:
  struct Strikes {
    InputScript* input = nullptr;
    std::array<HitScript*, 4> limbs{};  // left hand, right hand, left leg, right leg
  };
  void extra(Scene& scene) override {
    // Replaces the ring's controller, which lacks DodgeInt, StepForward and HardBreak, before the
    // strike scripts are attached.
    for (Fighter* f : {&player, &computer}) f->animator->set_controller(strike_controller());
    arm(scene, player, computer, p, false);
    arm(scene, computer, player, c, true);
    Object* logic = scene.create("GameLogic");
    controller = logic->add<fight::Controller>();
    controller->PlayerAnimator = player.animator;
    controller->OtherPlayerAnimC = computer.animator;
    controller->MyHealthScript = player.health;
    touch = logic->add<TouchScript>();
    touch->PlayerAnimator = player.animator;
    touch->HealthScriptS = player.health;
    controller->touchscript = touch;
    // Only the player's strike script gets a controller; the computer's is left without one.
    p.input->ControllerScript = controller;
  }
  void arm(Scene& scene, Fighter& f, Fighter& other, Strikes& s, bool ai) {
    s.input = f.root->add<InputScript>();
    s.input->AI_Bool = ai;
    s.input->PlayerAnimator = f.animator;
    s.input->OtherPlayerAnimC = other.animator;
    s.input->look = f.look;
    // One entry for each attack id from 0 to 149, all at -50. A test that must tell one attack
    // from another overwrites its entry.
    s.input->AttackListDmg.assign(150, -50);
    for (int i = 0; i < 4; ++i) {
      Object* o = scene.create("Limb");
      o->set_parent(f.root);
      HitScript* h = o->add<HitScript>();
      // A limb knows both sides: the strike script of its owner and the life model of the fighter
      // it hits.
      h->InputScript = s.input;
      h->otherHealthScript = other.health;
      h->AI_Bool = ai;
      s.limbs[i] = h;
    }
    // Must follow the order of the limbs array, since tests check an armed limb by its index.
    s.input->MyLeftHand = s.limbs[0];
    s.input->MyRightHand = s.limbs[1];
    s.input->MyLeftLegLow = s.limbs[2];
    s.input->MyRightLegLow = s.limbs[3];
  }
  int attack() const { return player.animator->get_integer("Attack"); }

  // Filled while the scene is built, so these are usable only after load().
  Strikes p, c;
  fight::Controller* controller = nullptr;
  TouchScript* touch = nullptr;
};

}  // namespace zub::testing
