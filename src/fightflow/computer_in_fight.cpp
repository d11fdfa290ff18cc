/*
 * Builds the computer's brain and connects it to the spawn, the rounds and the decision through
 * callbacks. Nothing is tuned or started here: the callbacks run later, when their owners call
 * them. They hold raw pointers to the brain's components and the spawn, which must therefore
 * outlive them. Each of the three links may be null, and its wiring is then skipped.
 */
#include "fightflow/computer_in_fight.h"

#include "fightflow/computer_tuning.h"
#include "fightflow/round_seams.h"
#include "fightflow/spawn_script.h"
#include "fightflow/start_script.h"

namespace zub {

ComputerOpponent add_computer_to_fight(Object& computer, const ComputerFight& f) {
  ComputerOpponent brain = add_computer_opponent(computer, f.links);
  AICombat* combat = brain.combat;
  AIMovement* movement = brain.movement;
  combat->set_enabled(false);
  movement->set_enabled(false);

  if (SpawnScript* spawn = f.spawn) {
    // The setup is read from the stores when the spawn calls this, not now; attributes and
    // multiplier are overwritten in place.
    spawn->seams.scale_opponent = [](SpawnScript& s, Attributes& a, float& om) {
      ScaledOpponent scaled = scale_opponent(a, opponent_setup(s));
      a = scaled.attributes;
      om = scaled.OverallMultiplicator;
    };
    spawn->ai_movement = movement;
    // Copies the tuning as it stands when this is called, so changes the spawn makes before that
    // still count.
    combat->tune = [spawn](AICombat& ai) {
      const ComputerTuning& t = spawn->computer;
      ai.MoreAgressivF = t.MoreAgressivF;
      ai.Blockchance = t.Blockchance;
      ai.RandomGroundF = t.RandomGroundF;
      ai.neededSpecialPunches = t.neededSpecialPunches;
      ai.GroundFighterInt = t.GroundFighterInt;
      ai.SuperPunchesF = t.SuperPunchesF;
      ai.SuperKicksF = t.SuperKicksF;
      ai.MultiplayerBool = spawn->MultiplayerBool;
    };
  }
  if (StartScript* start = f.start) {
    StartSeams& s = start->seams;
    s.computer_active = [combat, movement](bool on) {
      combat->set_enabled(on);
      movement->set_enabled(on);
      if (!on) movement->ResetMovement();
    };
    s.computer_round_reset = [combat] {
      combat->NoEventBool = false;
      combat->NoTMoreThenOneClinchEvent2 = 0;
    };
    // A check that is already installed is kept; the brain's own ground flag only fills an empty
    // one.
    if (!s.computer_on_ground) s.computer_on_ground = [combat] { return combat->GroundBool2; };
  }
  if (RoundSeams* r = f.rounds) {
    r->computer_near_round_end = [combat](bool near_end) { combat->NotCloseToTheEndOfTheRound = near_end; };
    if (!r->computer_on_ground) r->computer_on_ground = [combat] { return combat->GroundBool2; };
    r->stop_computer = [combat, movement] {
      combat->set_enabled(false);
      movement->set_enabled(false);
      movement->ResetMovement();
    };
  }
  return brain;
}

}  // namespace zub
