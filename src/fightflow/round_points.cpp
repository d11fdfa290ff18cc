/*
 * Scores one round for both fighters, writes the points to the round's texts and adds them to the
 * sums of the WinningByPoints on the same object, if there is one. It counts rounds itself, apart
 * from the round clock, so it needs one call per round.
 */
#include "fightflow/round_points.h"

#include <algorithm>
#include <string>

#include "fightflow/round_timer.h"
#include "fightflow/winning_by_points.h"
#include "platform/log.h"
#include "platform/scene/object.h"
#include "platform/ui/text.h"

namespace zub {
namespace {

void show(const std::vector<Text*>& texts, int card, int points) {
  if (card >= static_cast<int>(texts.size()) || !texts[card]) {
    log::warn("score card {} has no text", card + 1);
    return;
  }
  texts[card]->text = std::to_string(points);
  texts[card]->object().set_active(true);
}

}  // namespace

void RoundPoints::CalcRoundText2(bool Player1WinTheRoundBool, int KOPlayer1, int KOPlayer2) {
  if (ScoreBoardGO) ScoreBoardGO->set_active(true);
  RoundCounter = std::min(RoundCounter + 1, kRounds);
  // A winner knocked down twice gets 10 - 2 = 8 against 9 for a loser who stayed up.
  int player = (Player1WinTheRoundBool ? kWinnerPoints : kLoserPoints) - KOPlayer1;
  int opponent = (Player1WinTheRoundBool ? kLoserPoints : kWinnerPoints) - KOPlayer2;
  show(RoundsTextPlayer1, RoundCounter - 1, player);
  show(RoundsTextPlayer2, RoundCounter - 1, opponent);
  if (auto* decision = object().get<WinningByPoints>()) {
    decision->Player1Points += player;
    decision->Player2Points += opponent;
  }
}

}  // namespace zub
