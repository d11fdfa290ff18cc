#pragma once
// The parts of both fighters that the older end path switches on and off together.
#include <array>

namespace zub {

class AICombat;
class AIMovement;
class Animator;
class HealthScript;
class InputScript;
class TouchScript;

struct OldEndFighters {
  TouchScript* touch = nullptr;            // the player's touch input
  std::array<InputScript*, 2> inputs{};    // the player's and the computer's
  std::array<HealthScript*, 2> healths{};  // the player's and the computer's
  std::array<Animator*, 2> animators{};    // the player's and the computer's
  AICombat* computer_combat = nullptr;
  AIMovement* computer_movement = nullptr;

  // The computer stops moving and fighting.
  void computer_off() const;
  // Both input components on or off.
  void inputs_on(bool on) const;
};

}  // namespace zub
