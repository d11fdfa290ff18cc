#pragma once
// The controller of a move preview: the fighter in his guard, and each move's own clip played once
// when the "Attack" parameter names its attack id, back to the guard at its end. Built from the
// moves on show, so every move plays the clip the fight plays for it.
#include <memory>
#include <vector>

#include "platform/animation/controller.h"
#include "progression/move_set.h"

namespace zub {

// Moves whose clip is missing keep the guard (logged by the clip loader).
std::shared_ptr<const Controller> preview_controller(const std::vector<MoveCard>& moves);

// The clip that plays a move: its template's, except the basic punches, whose clips name the hand.
std::string move_clip(const MoveCard& move);

}  // namespace zub
