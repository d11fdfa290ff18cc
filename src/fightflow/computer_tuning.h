#pragma once
// Writes the computer's strength for one fight into its fight components: the values that follow
// from its scaled attributes, its ground appetite and special moves, and in online events the
// level's extra aggression, guard, damage, regeneration, struggle-bar strength and temperament.
#include "fightflow/opponent_scaling.h"

namespace zub {

class AICombat;
class AIMovement;
class CornerMiniGame;
class HealthScript;
class InputScript;
class Tackle;

// The computer fighter's components; each may be missing but combat and health.
struct ComputerParts {
  AICombat* combat = nullptr;
  AIMovement* movement = nullptr;
  HealthScript* health = nullptr;
  InputScript* input = nullptr;
  Tackle* tackle = nullptr;
};

// Fight values, ground appetite and special moves; the record's ground percentage and lists are read.
void apply_computer_values(const ComputerValues& v, const GroundAppetite& ground,
                           const SpecialMoves& specials, const ComputerParts& parts);

// The online event's tuning at its level; any level outside 1 to 10 leaves the struggle bar and the
// temperament alone and logs "NOTHING". a, om: the scaled attributes and multiplicator of the spawn.
void apply_online_level(int level, const Attributes& a, float om, const ComputerParts& parts,
                        CornerMiniGame* struggle_bar);

}  // namespace zub
