#pragma once
// The fight's pause: a corner button that opens the options panel over the fight, which stops it. The
// panel switches the display quality, the shadows, the music, the sound and the camera angle, shows the
// controls, and offers to leave the fight after asking; the back key closes it (or opens it).
#include "fightflow/ai_options.h"
#include "platform/ui/button.h"

namespace zub {

class LoadLevel;

struct FightOptionsUi {
  AI_Options* options = nullptr;
  Button* open = nullptr;       // AI_Options.OpenUI
  Button* resume = nullptr;     // AI_Options.CloseUI
  Button* leave = nullptr;      // asks, then LoadLevel.Exit_InGame
  Button* end_round = nullptr;  // the developers' AI_Options.EndRound, shown with developer keys only
  LoadLevel* exit = nullptr;
};

// Builds the corner button and the hidden panel under the fight's canvas; the component goes on `logic`.
FightOptionsUi fight_options(Object& canvas, Object& logic);

}  // namespace zub
