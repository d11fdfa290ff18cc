#pragma once
// The versus screens' fight poster: the player's fighter on the left and the opponent on the right,
// each over his card, a great "VS" between them with the fight's billing, and the countdown to the
// FIGHT button, which starts the fight through the hub.
#include "career/shown_fighter.h"
#include "scenes/fighter_stage.h"
#include "scenes/theme/screen_frame.h"

namespace zub {

class Button;
class LoadLevel;

struct VersusPoster {
  theme::ScreenFrame frame;
  Object* controller = nullptr;  // carries the countdown and the fight's hub
  LoadLevel* fight_hub = nullptr;
  LoadLevel* back_hub = nullptr;  // bind the frame's way back to it
  Button* fight = nullptr;        // starts the fight
  Object* left_spot = nullptr;
  Object* right_spot = nullptr;
  ShownFighterLabels left;
  ShownFighterLabels right;
  Text* event = nullptr;     // the billing under "VS": the stage, the event
  Object* middle = nullptr;  // room under the billing for a screen's own controls
};

VersusPoster versus_poster(Scene& scene, const FighterStage& stage, std::string title);

}  // namespace zub
