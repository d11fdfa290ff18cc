#pragma once
// The games service on a menu: the player's chip (picture and name, or the way to sign in), the
// sign-in question with its name field, and the achievements and leaderboards screens.
#include "scenes/theme/screen_frame.h"

namespace zub {

class LoadLevel;
class MainGui;

MainGui* add_games_service(theme::ScreenFrame& frame, LoadLevel* hub);

}  // namespace zub
