/*
 * Once per kCheckEvery, Update asks may_start whether a takedown is possible and then rolls for
 * it. A success is recorded in round_, which blocks further starts until the round number changes,
 * and is handed to the player's controller and the struggle bar.
 */
#include "fightflow/computer_takedown.h"

#include "fight/ai_combat.h"
#include "fight/controller.h"
#include "fight/corner_mini_game.h"
#include "fight/look_at_script.h"
#include "fight/mid_position.h"
#include "fightflow/round_timer.h"
#include "platform/animation/animator.h"
#include "platform/random.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"

namespace zub {

bool ComputerTakedownStarter::may_start() const {
  if (!controller || !bar || !combat || !look || !rounds) return false;
  if (!rounds->enabled() || combat->GroundBool2 || combat->NoEventBool || bar->showing()) return false;
  if (round_ == rounds->RoundsInt1 || round_time_ < kEarliest) return false;
  // Both animators must exist and be idle on layer 5, so that no takedown cuts into a running move
  // there.
  const bool free =
      controller->OtherPlayerAnimC && controller->OtherPlayerAnimC->current_state(5).is_name("New State") &&
      controller->PlayerAnimator && controller->PlayerAnimator->current_state(5).is_name("New State");
  const int in_ring = ring ? ring->PlayersInTheRing : 0;
  return fight::grappling_usable(look->Distance, true, in_ring, free, controller->NotCloseToTheEndOfTheRound);
}

void ComputerTakedownStarter::Start() {
  combat = computer ? computer->get<AICombat>() : nullptr;
  if (!combat) set_enabled(false);  // no brain in this scene: nobody to take anyone down
}

void ComputerTakedownStarter::Update() {
  if (!rounds) return;
  // A new round number restarts the clock, which then only runs while the round timer is enabled.
  if (rounds->RoundsInt1 != seen_round_) {
    seen_round_ = rounds->RoundsInt1;
    round_time_ = 0;
  }
  if (rounds->enabled()) round_time_ += time().delta_time;
  since_check_ += time().delta_time;
  if (since_check_ < kCheckEvery) return;
  since_check_ = 0;
  // may_start comes first because it also proves combat, controller and bar non-null for the lines
  // below. An appetite of 50 gives 50 / 100 * 0.12, a 6 percent chance per check.
  if (!may_start() || random().value() >= takedown_chance(combat->RandomGroundF)) return;
  round_ = rounds->RoundsInt1;
  combat->DeactivateGroundForNow = false;
  controller->ComputerTakedown(random().range(1, 4));
  bar->AI_TackleDown();
}

}  // namespace zub
