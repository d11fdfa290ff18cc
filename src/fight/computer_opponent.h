#pragma once
// The computer's brain on its fighter root: its combat and footwork components, connected to the
// fight's life models, the player's controls and the struggle bar, so that the scene adds the opponent
// in one place. Seams that the scene has already set keep working; the brain's part runs after them.
#include "fight/ai_combat.h"
#include "fight/ai_movement.h"

namespace zub {

class CornerMiniGame;
class MidPosition;
class Object;
class TouchScript;
namespace fight {
class Controller;
}

// What the brain reaches of the rest of the fight scene; each is optional.
struct ComputerOpponentLinks {
  Object* player = nullptr;  // the player's fighter root, with its Animator, HealthScript, InputScript
  fight::Controller* controller = nullptr;
  TouchScript* touch = nullptr;
  Object* joystick = nullptr;
  MidPosition* ring = nullptr;
  CornerMiniGame* struggle_bar = nullptr;
  Object* ring_middle = nullptr;
  Object* clinch_stay = nullptr;  // the orientation the computer takes in a clinch it starts
};

struct ComputerOpponent {
  AICombat* combat = nullptr;
  AIMovement* movement = nullptr;
};

// Adds both components to the computer's root (which carries its Animator, HealthScript and
// InputScript) before the scene starts, and connects them.
ComputerOpponent add_computer_opponent(Object& computer, const ComputerOpponentLinks& links);

}  // namespace zub
