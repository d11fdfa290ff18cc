// The screens on the baked assets, drawn at 1280 x 720 as the game draws them: the main menu's
// picture, and each scene's load through to its first picture. A load's first run pays for reading
// files and compiling programs once; the figure is the median of three.
#include <chrono>
#include <string>
#include <vector>

#include "bench.h"
#include "game_setup.h"
#include "shell/scene_names.h"

namespace zub {
namespace {

using Clock = std::chrono::steady_clock;

double load_seconds(bench::DrawnGame& game, const std::string& scene) {
  std::vector<double> loads;
  for (int i = 0; i < 3; ++i) {
    const auto start = Clock::now();
    game.engine.load_scene_now(scene);
    game.engine.frame(true);
    loads.push_back(std::chrono::duration<double>(Clock::now() - start).count());
  }
  return bench::median(loads);
}

ZUB_BENCH("scenes and menu") {
  if (!bench::boot_game()) return {};
  bench::DrawnGame game;
  // The start-up scene makes a new player's fighters, which the menus then show.
  game.engine.load_scene_now(std::string(scene_names::MovieScene));
  game.engine.frame(true);
  std::vector<bench::Figure> figures;

  game.engine.load_scene_now(std::string(scene_names::MainMenu));
  for (int i = 0; i < 30; ++i) game.engine.frame(true);  // the menu's entrance has settled
  game.view.times().clear();
  for (int i = 0; i < 120; ++i) game.engine.frame(true);
  figures.push_back({"main menu picture, 1280 x 720, median", game.view.times().median(), "ms", 10});
  figures.push_back({"main menu picture, 99th percentile", game.view.times().p99(), "ms", 0});

  double slowest = 0;
  std::string slowest_scene;
  for (const std::string& scene : Engine::scene_names()) {
    if (scene == scene_names::ResetSaves) continue;  // it wipes the saves the other screens show
    const double seconds = load_seconds(game, scene);
    figures.push_back({scene + " load, to its first picture", seconds, "s", 0.3});
    if (seconds > slowest) slowest = seconds, slowest_scene = scene;
  }
  figures.push_back({"slowest scene load (" + slowest_scene + ")", slowest, "s", 0.3});
  return figures;
}

}  // namespace
}  // namespace zub
