// The real fight scene on the baked assets: how long it takes to load, what a frame of the fight costs
// without its picture, and the big arena's picture at 1280 x 720 with shadows. With
// ZUB_BENCH_PICTURE set to a file, the last picture is written there to be looked at.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "bench.h"
#include "fight/move_catalogue.h"
#include "fighter/templates.h"
#include "fightflow/arena_script.h"
#include "fightflow/fight_phase.h"
#include "fightflow/start_script.h"
#include "platform/input/input.h"
#include "platform/render/renderer.h"
#include "platform/resources/resources.h"
#include "platform/scene/engine.h"
#include "platform/storage/stores.h"
#include "scenes/fight_scene.h"

namespace zub {
namespace {

using Clock = std::chrono::steady_clock;

double median(std::vector<double> v) {
  std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
  return v[v.size() / 2];
}

bool boot() {
  const auto assets = std::filesystem::canonical("/proc/self/exe").parent_path() / "assets";
  if (!std::filesystem::exists(assets / "Venues" / "BigArena.glb")) return false;
  resources::set_root(assets);
  set_templates(load_templates(assets / "content"));
  set_move_catalogue(load_move_catalogue(assets / "content" / "moves"));
  register_fight_scene();
  return true;
}

StartScript& round_flow(Engine& engine) {
  return *engine.active_scene()->find(kFightLogicObject)->get<StartScript>();
}

// Loads the fight in the big arena and runs it to the first bell, the walk-in skipped.
void to_the_bell(Engine& engine, bool draw) {
  Arena_Script::next_fight = VenueChoice{Venue::big, VenueColour::blue};
  engine.load_scene_now("Zub_GameScene");
  engine.frame(draw);
  round_flow(engine).SkipIntro();
  while (round_flow(engine).phase() != FightPhase::stand_up) engine.frame(draw);
}

ZUB_BENCH("fight scene") {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  if (!boot()) return {};
  auto stores = memory_stores();
  set_stores(stores.get());
  std::vector<bench::Figure> figures;
  {
    Engine engine;
    std::vector<double> loads;
    for (int i = 0; i < 7; ++i) {
      Arena_Script::next_fight = VenueChoice{Venue::big, VenueColour::blue};
      const auto start = Clock::now();
      engine.load_scene_now("Zub_GameScene");
      engine.frame(false);
      loads.push_back(std::chrono::duration<double>(Clock::now() - start).count());
    }
    figures.push_back({"scene load, big arena, to its first frame", median(loads), "s", 0.3});

    to_the_bell(engine, false);
    // The fighters trade in the middle: the player walks in and keeps tapping.
    input().attach(engine);
    std::vector<double> per_frame;
    for (int run = 0; run < 41; ++run) {
      input().inject_finger(2, run % 2 ? FingerEvent::Kind::up : FingerEvent::Kind::down, {0.75f, 0.6f});
      const auto start = Clock::now();
      for (int i = 0; i < 60; ++i) engine.frame(false);
      per_frame.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count() / 60);
    }
    figures.push_back({"fight frame, not drawn", median(per_frame), "ms", 0.16});
  }
  {
    Engine engine;
    Renderer view(engine, WindowOptions{"bench", {1280, 720}, false});
    to_the_bell(engine, true);
    for (int i = 0; i < 10; ++i) engine.frame(true);
    view.times().clear();
    for (int i = 0; i < 120; ++i) engine.frame(true);
    if (const char* file = std::getenv("ZUB_BENCH_PICTURE")) view.shot(file);
    figures.push_back(
        {"big arena fight picture, 1280 x 720, shadows, median", view.times().median(), "ms", 14});
    figures.push_back({"big arena fight picture, 99th percentile", view.times().p99(), "ms", 0});
  }
  set_stores(nullptr);
  return figures;
}

}  // namespace
}  // namespace zub
