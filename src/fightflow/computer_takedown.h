#pragma once
// The computer's own takedowns: the fight's rules award the player takedowns but never start the
// computer's, so this component of the fight scene does, as the player's button would for him. At most
// once a round, not before kEarliest seconds of it, in clinch range with both fighters inside the ropes
// and not in the round's last seconds, by a chance per second that follows his appetite for the ground.
#include "platform/scene/component.h"

namespace zub {

class AICombat;
class CornerMiniGame;
class LookAtScript;
class MidPosition;
class Object;
class RoundTimer;
namespace fight {
class Controller;
}

class ComputerTakedownStarter : public Component {
 public:
  static constexpr float kEarliest = 15;   // seconds into the round
  static constexpr float kCheckEvery = 1;  // seconds between chances
  static constexpr float kAppetiteShare =
      0.12f;  // per-second chance: this times the appetite in percent / 100

  fight::Controller* controller = nullptr;  // the player's, whose mirror starts the takedown
  CornerMiniGame* bar = nullptr;
  Object* computer = nullptr;    // the computer's root; its AICombat is found when this starts
  LookAtScript* look = nullptr;  // the player's, with the distance between the fighters
  MidPosition* ring = nullptr;
  RoundTimer* rounds = nullptr;

  void Start() override;
  void Update() override;
  // Whether the computer could start a takedown now; the chance then decides.
  bool may_start() const;

 private:
  AICombat* combat = nullptr;
  int round_ = 0;         // the round of the last start
  float round_time_ = 0;  // seconds of the current round so far
  float since_check_ = 0;
  int seen_round_ = 0;
};

// The chance per check of a computer whose ground appetite is `appetite` percent.
constexpr float takedown_chance(float appetite) {
  return appetite <= 0 ? 0 : appetite / 100 * ComputerTakedownStarter::kAppetiteShare;
}

}  // namespace zub
