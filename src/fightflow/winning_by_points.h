#pragma once
// The decision on points: the sums of the score cards, and after the last round the fight stopped
// and handed to the finale with its winner. A tie goes to the player.
#include "fightflow/round_seams.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"

namespace zub {

class Object;

constexpr float kLogoDelay = 2.5f;    // seconds of game time from the bell to the logo
constexpr float kWinnerDelay = 0.5f;  // from the logo to the finale

class WinningByPoints : public Component {
 public:
  Object* Player1 = nullptr;  // the fighter roots: the player's and the computer's
  Object* Player2 = nullptr;
  Object* MiniGameGO = nullptr;  // the struggle bar
  Object* JoyStickGO = nullptr;
  int Player1Points = 0;  // the sums of the cards written so far
  int Player2Points = 0;
  RoundSeams seams;

  bool player_wins() const { return Player1Points >= Player2Points; }

  // Stops the fight at once and, after the bell and the logo, starts the finale.
  void WinPoints();

 private:
  Routine DelayLogo();
};

}  // namespace zub
