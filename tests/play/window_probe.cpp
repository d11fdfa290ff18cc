// zub-window-probe: the game's own window and loop on a scene of its own, for the check that real mouse
// and key events reach the game and that the picture matches the one that the driver draws with no
// display. With --drive first, it is the driver on that scene.
#include <CLI/CLI.hpp>

#include <string_view>

#include "app/game.h"
#include "drive/program.h"
#include "window_probe_scene.h"

int main(int argc, char** argv) {
  zub::testing::register_probe_scene();
  if (argc > 1 && std::string_view(argv[1]) == "--drive")
    return zub::drive::run_program(argc - 1, argv + 1, zub::testing::probe_scene);
  zub::GameOptions options;
  std::string data;
  CLI::App cli{"Opens the game's window on a probe scene"};
  cli.add_option("--data", data, "the data folder")->required();
  CLI11_PARSE(cli, argc, argv);
  options.boot.data_folder = data;
  options.boot.seed = 1;
  options.start_scene = zub::testing::probe_scene;
  return zub::run_game(options);
}
