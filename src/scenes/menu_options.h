#pragma once
// The main menu's corner buttons: the options panel (sound and music on or off) and the way out of
// the game, which asks first. The back key opens the question, and closes whichever panel is open.
#include "platform/scene/component.h"
#include "scenes/theme/screen_frame.h"

namespace zub {

class Text;

// The options panel's switches; each writes its setting at once.
class MenuOptions : public Component {
 public:
  Object* panel = nullptr;
  Text* sound_state = nullptr;
  Text* music_state = nullptr;

  void Open();
  void Close();
  void ToggleSound();
  void ToggleMusic();
  void Start() override { show(); }

 private:
  void show();
};

void add_menu_options(theme::ScreenFrame& frame);
void add_quit_dialog(theme::ScreenFrame& frame);

}  // namespace zub
