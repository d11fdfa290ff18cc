#pragma once
// The fight scene's results board as the player sees it: a broadcast's result card over the final
// view, with the verdict, the winner named and how, the two corners' strike counts, the money earned,
// the mission reward when one pays, and the ways out.
#include "fightflow/win_board.h"
#include "platform/ui/button.h"

namespace zub {

struct ResultsBoardUi {
  Object* root = nullptr;  // hidden; the finale shows it
  WinBoard* board = nullptr;
  Button* quit = nullptr;     // leaves through the hub (LoadLevel.Exit_InGame)
  Button* rematch = nullptr;  // fights again (LoadLevel.LoadLevelFunc(Zub_GameScene))
  Text* player_corner = nullptr;
  Text* opponent_corner = nullptr;
};

// Builds the board under a canvas; the scene fills in the fighters' names, tallies and strengths.
ResultsBoardUi results_board(Object& canvas);

}  // namespace zub
