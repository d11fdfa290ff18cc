#pragma once
// The computer's strength for one fight, as the spawn asks for it: the fight setup that the menus left
// in the stores scales the opponent's attributes for the game mode, and an online event's level
// tunes its aggression, guard, damage, regeneration, struggle-bar strength and temperament.
#include "fightflow/opponent_scaling.h"

namespace zub {

class AIMovement;
class CornerMiniGame;
class SpawnScript;

// The game mode, stages and online attributes from the stores; the player's strength from the spawn.
OpponentSetup opponent_setup(const SpawnScript& spawn);

// The online event's tuning at its level, written into the spawn's computer values and the computer's
// fight components; a level outside 1 to 10 leaves the struggle bar and the temperament alone and
// logs "NOTHING". The struggle bar and the footwork may be missing.
void apply_online_level(int level, SpawnScript& spawn, AIMovement* movement, CornerMiniGame* struggle_bar);

}  // namespace zub
