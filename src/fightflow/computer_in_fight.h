#pragma once
// The computer opponent in the fight scene: its brain on its fighter root, tuned by the spawn (the
// game mode's scaling and the online event's level), switched on and off by the rounds, and told of
// the round clock's last seconds.
#include "fight/computer_opponent.h"

namespace zub {

class SpawnScript;
class StartScript;
struct RoundSeams;

struct ComputerFight {
  SpawnScript* spawn = nullptr;
  StartScript* start = nullptr;
  RoundSeams* rounds = nullptr;  // the decision's
  ComputerOpponentLinks links;
};

// Adds the brain, switched off until the round starts it.
ComputerOpponent add_computer_to_fight(Object& computer, const ComputerFight& fight);

}  // namespace zub
