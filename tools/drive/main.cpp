// zub-drive: plays the game from a script on standard input, one command a line, and answers each
// with one line of JSON on standard output. The log goes to standard error.
#include "app/game.h"
#include "drive/program.h"
#include "scenes/scenes.h"

int main(int argc, char** argv) {
  zub::register_scenes();
  return zub::drive::run_program(argc, argv, zub::GameOptions{}.start_scene);
}
