// zub: the game. Options: --data DIR (the data folder), --server URL (the game's server), --seed N.
#include <CLI/CLI.hpp>

#include "app/game.h"
#include "scenes/scenes.h"

int main(int argc, char** argv) {
  zub::GameOptions options;
  std::string data, server;
  CLI::App cli{"Zub: kickboxing and Muay Thai"};
  cli.add_option("--data", data, "the data folder (the user's data folder by default)");
  cli.add_option("--server", server, "the game's server, http://host:port");
  cli.add_option("--seed", options.boot.seed, "the random seed (from the clock by default)");
  CLI11_PARSE(cli, argc, argv);
  options.boot.data_folder = data;
  if (!server.empty()) options.boot.server = server;
  zub::register_scenes();
  return zub::run_game(options);
}
