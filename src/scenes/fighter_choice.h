#pragma once
// What the screens around the career and the challenges share: the frame with its way back to the
// menu and the gold, a controller with the scene hub, and for the fighter-choice screens the 3D stage,
// the owned-fighter roster and the side panel that holds the choice.
#include <string>

#include <glm/glm.hpp>

#include "scenes/fighter_stage.h"
#include "scenes/theme/screen_frame.h"

namespace zub {

class FighterCarousel;
class LoadCustomPlayers;
class LoadLevel;

struct MenuScreen {
  theme::ScreenFrame frame;
  Object* controller = nullptr;
  LoadLevel* hub = nullptr;  // shows the loading cover on the way out
};
// The back button leads to the main menu through a hub of its own.
MenuScreen menu_screen(Scene& scene, std::string title, std::string controller,
                       theme::FrameOptions options = {});

struct ChoiceScreen : MenuScreen {
  FighterStage stage;
  LoadCustomPlayers* roster = nullptr;  // hand its lists to the screen's carousel in on_loaded
  Object* side = nullptr;               // the panel right of the fighter, when asked for
};
// A screen that shows the player's own fighters, the player's first visit included.
ChoiceScreen choice_screen(Scene& scene, std::string title, std::string controller, bool side_panel = true);

// Puts the carousel's fighter on the stage at `feet` (a fraction of the screen) for the hub's ready
// animation.
void stand_on_stage(ChoiceScreen& screen, FighterCarousel& carousel, glm::vec2 feet);

}  // namespace zub
