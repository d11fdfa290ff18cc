// The footwork's moves: random steps near the player, circling, retreats and sidesteps.
#include "fight/ai_combat.h"
#include "fight/ai_movement.h"
#include "fight/ai_rules.h"
#include "fight/look_at_script.h"
#include "platform/animation/animator.h"
#include "platform/random.h"
#include "platform/scene/object.h"

namespace zub {

// Uses the look-at script's own distance, not the one measured in pass(). Without that script it
// circles as well, and the block test runs only when a forward step is really taken.
void AIMovement::forward(bool with_block_test) {
  LookAtScript* look = object().get<LookAtScript>();
  if (look && look->Distance > kCloseToStep) {
    set("StepForward");
    if (with_block_test) block_test();
  } else {
    RotationMovement();
  }
}

void AIMovement::block_test() {
  // Layer 5 must be at rest, as RandomBlock() also requires. A lost draw then lowers the guard
  // instead of leaving it alone.
  if (!combat || !AI_AnimC || !AI_AnimC->current_state(5).is_name("New State")) return;
  if (combat->Blockchance > static_cast<float>(random().range(0, 100)))
    combat->guard_up();
  else
    combat->guard_down();
}

// Expects decide() to have cleared the old step and drawn RandomMovementInt.
void AIMovement::MoveRandom2() {
  switch (random_move(RandomMovementInt)) {
    case RandomMove::step_right:
      set("StepRight");
      break;
    case RandomMove::step_left:
      set("StepLeft");
      break;
    case RandomMove::forward:
      forward(false);
      break;
    case RandomMove::forward_block:
      // Moves 7 and 16 test the block under either defensive flag; forward_block_defensive needs
      // DefensivBool itself.
      forward(DefensivBool || MediumDefensiv);
      break;
    case RandomMove::forward_block_defensive:
      forward(DefensivBool);
      break;
    case RandomMove::escape:
      Escape();
      break;
    case RandomMove::defensive:
      DefensiveMovement();
      break;
    case RandomMove::back_off:
      if (near_centre())
        set(player_knocked() ? "StepForward" : "StepBackward");
      else
        set("StepRight");
      break;
  }
}

// Draws 1 to 7 weigh 1000 each and 8 weighs 499, so the default, taken by 6, 7 and 8, idles about
// one time in three.
void AIMovement::RotationMovement() {
  switch (footwork_draw(random(), 8)) {
    case 1:
    case 5:
      set("StepRight");
      break;
    case 2:
      if (near_centre())
        set(player_knocked() ? "StepForward" : "StepBackward");
      else
        set("StepLeft");
      break;
    case 3:
    case 4:
      set("StepLeft");
      break;
    default:
      if (AI_AnimC) AI_AnimC->set_integer("IdleInt", 1);
      break;
  }
}

void AIMovement::DefensiveMovement() {
  if (knocked()) return;
  // Away from the centre only a 5 goes right, and it has half weight, so about eight steps in nine
  // go left.
  int d = footwork_draw(random(), 5);
  if (d == 1 || d == 3) {
    set("StepLeft");
  } else if (near_centre()) {
    set(player_knocked() ? "StepForward" : "StepBackward");
  } else {
    set(d == 5 ? "StepRight" : "StepLeft");
  }
}

void AIMovement::DefensiveMovement2() {
  if (knocked()) return;
  // Clears the old step itself, so it does not depend on decide() having done so.
  ResetMovement();
  set(Distance > 2 ? "StepForward" : "BigStepBackward");
}

void AIMovement::Escape() {
  if (knocked()) {
    // A staggering fighter covers up where it stands instead of stepping away.
    if (AI_AnimC) AI_AnimC->set_bool("BlockUp", true);
    return;
  }
  // Of 2499 equally likely values, 1 and 2 take 1000 each and 3 takes 499. Away from the centre
  // that is about 40 percent right and 60 percent left.
  int d = footwork_draw(random(), 3);
  if (player_knocked())
    set("BigStepForward");
  else if (d == 1)
    set(near_centre() ? "BigStepBackward" : "BigStepLeft");
  else
    set(d == 2 ? "BigStepRight" : "BigStepLeft");
}

void AIMovement::WaitForOpponent() {
  if (!AI_AnimC) return;
  if (knocked())
    AI_AnimC->set_bool("BlockUp", true);
  else
    AI_AnimC->set_integer("IdleInt", footwork_draw(random(), 5));
}

}  // namespace zub
