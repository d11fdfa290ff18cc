#pragma once
// The computer's strength for one fight, as the spawn asks for it: the fight setup that the menus left
// in the stores scales the opponent's attributes for the game mode, and an online event's level
// tunes its aggression, guard, damage, regeneration, struggle-bar strength and temperament.
#include "fightflow/opponent_scaling.h"

namespace zub {

class SpawnScript;

// The game mode, stages and online attributes from the stores; the player's strength from the spawn.
OpponentSetup opponent_setup(const SpawnScript& spawn);

// The online event's tuning is SpawnScript::MultiPlayerStrenght, beside these in computer_tuning.cpp.

}  // namespace zub
