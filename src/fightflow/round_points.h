#pragma once
// The score card of each round on the 10-point system: the round's winner 10, the other 9, each less
// its knock-downs. The cards add up in the decision beside this component.
#include <vector>

#include "platform/scene/component.h"

namespace zub {

class Object;
class Text;

constexpr int kWinnerPoints = 10;
constexpr int kLoserPoints = 9;

class RoundPoints : public Component {
 public:
  // One text per round for each side; the cards go in round order.
  std::vector<Text*> RoundsTextPlayer1, RoundsTextPlayer2;
  int RoundCounter = 0;  // cards written so far, at most three
  Object* ScoreBoardGO = nullptr;

  // Writes the card of the round just ended: who won it and the knock-downs each fighter took.
  void CalcRoundText2(bool Player1WinTheRoundBool, int KOPlayer1, int KOPlayer2);
};

}  // namespace zub
