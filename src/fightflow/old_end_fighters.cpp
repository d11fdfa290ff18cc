/*
 * Switches the components of both fighters as groups; each pointer is tested first, so a partly
 * filled set is allowed.
 */
#include "fightflow/old_end_fighters.h"

#include "fight/ai_combat.h"
#include "fight/ai_movement.h"
#include "fight/input_script.h"

namespace zub {

void OldEndFighters::computer_off() const {
  if (computer_combat) computer_combat->set_enabled(false);
  if (computer_movement) computer_movement->set_enabled(false);
}

void OldEndFighters::inputs_on(bool on) const {
  for (InputScript* input : inputs)
    if (input) input->set_enabled(on);
}

}  // namespace zub
