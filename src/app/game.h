#pragma once
// The program: boots, opens the window, runs frames at 60 a second of real time and draws a picture
// after the last frame that was due, until the game quits or the window is closed.
#include <string>

#include "app/boot.h"
#include "platform/render/window.h"

namespace zub {

struct GameOptions {
  BootOptions boot;
  WindowOptions window;
  std::string start_scene = "MovieScene";
};

// Returns the program's exit code; every failure to start is one line on standard error.
int run_game(const GameOptions& options);

}  // namespace zub
