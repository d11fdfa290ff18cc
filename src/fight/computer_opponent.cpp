/*
 * Builds the computer's two components, links them to each other and to the scene, and hooks them
 * into the callbacks of both fighters' health, the player's input and the grappling controller.
 * From then on those callbacks switch the footwork and attacks off and on, or trigger blocks and
 * counters. The hooks hold plain pointers to both components, which must therefore outlive every
 * call through them. A second call would add and hook a second pair.
 */
#include "fight/computer_opponent.h"

#include <utility>

#include "fight/ai_rules.h"
#include "fight/controller.h"
#include "fight/health_script.h"
#include "fight/input_script.h"
#include "platform/animation/animator.h"
#include "platform/scene/object.h"

namespace zub {
namespace {

// Runs what was there first, then the brain's part.
template <class... A, class F>
void chain(std::function<void(A...)>& seam, F then) {
  // The old function is moved into the new one before the seam is overwritten, so earlier hooks
  // survive and run in the order they were added.
  seam = [first = std::move(seam), then](A... args) {
    if (first) first(args...);
    then(args...);
  };
}

}  // namespace

ComputerOpponent add_computer_opponent(Object& computer, const ComputerOpponentLinks& links) {
  ComputerOpponent brain;
  brain.movement = computer.add<AIMovement>();
  brain.combat = computer.add<AICombat>();
  AICombat* combat = brain.combat;
  AIMovement* movement = brain.movement;
  // The links go both ways: the combat reads the measured distance, and the footwork reads energy
  // and stagger and sets the block chance.
  combat->AIMovement = movement;
  movement->combat = combat;
  movement->OtherPlayer = links.player;
  movement->RingMiddle = links.ring_middle;
  combat->touchscript = links.touch;
  combat->JoyStickGO = links.joystick;
  combat->ControllerPlayer1 = links.controller;
  combat->MidPositionScript = links.ring;
  combat->MiniGameBorderScript = links.struggle_bar;
  combat->ClinchStayPos = links.clinch_stay;
  if (links.player) combat->Player1Animator = links.player->get<Animator>();

  auto* own_input = computer.get<InputScript>();
  auto stop = [combat, movement](bool ground) {
    // Cleared before disabling, because a disabled component takes no further decision and the
    // last step bool would stay set.
    movement->ResetMovement();
    movement->set_enabled(false);
    combat->NoAttacksAIBool2 = true;
    if (ground) combat->set_enabled(false);
  };
  if (auto* health = computer.get<HealthScript>()) {
    HealthSeams& s = health->seams;
    chain(s.stop_computer, stop);
    chain(s.computer_guard_broken, [combat](bool reset_timer) {
      combat->BlockingBool = false;
      if (reset_timer) combat->BlockTimer = 0;
    });
    chain(s.computer_counter, [combat](int attack) {
      // Must be set first: CombatAI_Counter() reads it to choose between punch and kick.
      combat->RandomAttack = attack;
      combat->CombatAI_Counter();
    });
    // The first stun lowers the full-guard limit from 800 to 700.
    chain(s.computer_stunned, [movement] { movement->StepCounter += kStunGuardLoss; });
    chain(s.lock_attacks, [combat, own_input](bool locked, bool critical) {
      combat->NoAttacksAIBool2 = locked;
      // A lock that is not critical leaves the input's flag alone, while an unlock always clears
      // it.
      if (own_input && (critical || !locked)) own_input->NoPunchesKnockedOn = locked;
    });
  }
  if (links.player) {
    if (auto* health = links.player->get<HealthScript>()) {
      chain(health->seams.stop_computer, stop);
      chain(health->seams.computer_ground_blow_taken, [combat] { ++combat->SpecialAttackPunches; });
    }
    if (auto* input = links.player->get<InputScript>()) {
      chain(input->computer_block, [combat](bool head) {
        // A direct callback still arrives when the component is disabled, so it has to be tested
        // here.
        if (combat->enabled()) combat->RandomBlock(head);
      });
      chain(input->computer_low_kick_block, [combat] {
        if (combat->enabled()) combat->LowKickBlock();
      });
    }
  }
  if (links.controller) {
    GrapplingSeams& g = links.controller->seams;
    chain(g.computer_grappled, [combat, movement](bool takedown) {
      movement->set_enabled(false);
      combat->NoAttacksAIBool2 = true;
      combat->NoEventBool = true;
      // Only a takedown restarts the attack timer and lets the ground work run; a clinch leaves
      // both as they are.
      if (takedown) {
        combat->AttackTimer = 0;
        combat->DeactivateGroundForNow = false;
      }
    });
    chain(g.computer_released, [combat, movement] {
      movement->set_enabled(true);
      combat->NoAttacksAIBool2 = false;
    });
  }
  return brain;
}

}  // namespace zub
