// zub-window-probe: the game's own window and loop on a scene of its own, for the check that real mouse
// and key events reach the game and that the picture matches the one drawn with no display.
#include <CLI/CLI.hpp>

#include "app/game.h"
#include "window_probe_scene.h"

int main(int argc, char** argv) {
  zub::GameOptions options;
  std::string data;
  CLI::App cli{"Opens the game's window on a probe scene"};
  cli.add_option("--data", data, "the data folder")->required();
  CLI11_PARSE(cli, argc, argv);
  options.boot.data_folder = data;
  options.boot.seed = 1;
  options.start_scene = zub::testing::probe_scene;
  zub::testing::register_probe_scene();
  return zub::run_game(options);
}
