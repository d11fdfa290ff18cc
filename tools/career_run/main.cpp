// zub-career-run: a scripted player takes the first lightweight up the career through the game's
// screens, spending only what he earns, and logs every stage fight and the win rate by league.
#include <CLI/CLI.hpp>
#include <csignal>
#include <fstream>
#include <iostream>

#include "app/animated_properties.h"
#include "app/boot.h"
#include "career_run/career_player.h"
#include "drive/driver.h"
#include "drive/local_settings.h"
#include "platform/log.h"
#include "platform/resources/resources.h"
#include "scenes/scenes.h"

namespace {

// Set by an interrupt or a termination: the run ends after the fight under way, with its tally.
volatile std::sig_atomic_t stop_asked = 0;

}  // namespace

int main(int argc, char** argv) {
  using namespace zub;
  zub::register_scenes();
  drive::Options options;
  std::string bot = "boxer";
  int last_stage = 130;
  int most_fights = 600;
  std::filesystem::path log_path;
  CLI::App app{"Plays the career through its screens with a scripted fighter and logs each stage"};
  app.add_option("--data", options.data, "The data folder; a new one starts a new player")->required();
  app.add_option("--seed", options.seed, "Seed of the game's random source");
  app.add_option("--bot", bot, "The driver's way of fighting: boxer, masher, grappler, turtle");
  app.add_option("--stages", last_stage, "Stop once this many stages are won");
  app.add_option("--fights", most_fights, "Stop after this many fights");
  std::filesystem::path assets;
  app.add_option("--assets", assets, "The baked assets; by default the folder beside the program");
  app.add_option("--log", log_path, "Also write the stage lines and the tally to this file");
  CLI11_PARSE(app, argc, argv);

  Booted booted =
      boot({.data_folder = options.data, .offline = true, .seed = options.seed, .assets = assets});
  if (!booted.error.empty()) {
    log::error("{}", booted.error);
    return 1;
  }
  set_settings(drive::without_addresses(settings()));
  bind_animated_properties();
  drive::Driver driver(options, *booted.stores);

  std::ofstream file;
  if (!log_path.empty()) file.open(log_path);
  auto both = [&](auto&& write) {
    write(std::cout);
    if (file) write(file);
  };

  career_run::CareerPlayer player(driver, bot, load_packs((resources::root() / "content").string()));
  career_run::LeagueTally tally;
  int status = 0;
  try {
    player.open_career();
    // The run, not the platform layer, answers an interrupt, so that it can still write its tally:
    // set once the game's libraries are up, as they take over the signals that nobody holds.
    std::signal(SIGINT, [](int) { stop_asked = 1; });
    std::signal(SIGTERM, [](int) { stop_asked = 1; });
    both([](std::ostream& o) { career_run::write_header(o); });
    for (int fight = 0; fight < most_fights && !stop_asked && player.stage() < last_stage; ++fight) {
      const career_run::StageRecord r = player.play_next_stage();
      tally.add(r);
      both([&](std::ostream& o) { career_run::write_line(o, r); });
    }
  } catch (const std::exception& e) {
    log::error("the run stopped: {}", e.what());
    status = 1;
  }
  both([&](std::ostream& o) {
    o << "stages won " << player.stage() << "\n";
    tally.write(o);
  });
  return status;
}
