#pragma once
// The round clock of the fight scene: it shows the clock, warns the fighters of the last seconds,
// ends each round through the round break and, after the third, calls the decision. It sits on the
// game-logic object beside the decision; the round break switches it on and off.
#include "fightflow/round_clock.h"
#include "fightflow/round_seams.h"
#include "platform/scene/component.h"

namespace zub {

namespace fight {
class Controller;
}
class Object;
class Text;

constexpr int kRounds = 3;

class RoundTimer : public Component {
 public:
  Text* RoundTimerText = nullptr;   // the clock
  Text* RoundsText = nullptr;       // "Round: " and the round number
  Object* Round1ImageGO = nullptr;  // the round markers
  Object* Round2ImageGO = nullptr;
  Object* Round3ImageGO = nullptr;
  fight::Controller* controllerscript = nullptr;  // the player's controller, told of the last seconds
  int RoundsInt1 = 1;  // the current round, 1 to kRounds; one more once the fight is over
  RoundClock clock;
  RoundSeams* seams = nullptr;  // the decision's seams, shared

  // Five minutes on the clock for the next round.
  void ResetTimer();

  void Start() override;
  void Update() override;

 private:
  void end_round();
};

}  // namespace zub
