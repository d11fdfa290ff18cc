// The real fight scene on the baked assets: how long it takes to load, what a frame of the fight costs
// without its picture, and the big arena's picture at 1280 x 720 with shadows. With
// ZUB_BENCH_PICTURE set to a file, the last picture is written there to be looked at.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

#include "bench.h"
#include "fightflow/arena_script.h"
#include "fightflow/fight_phase.h"
#include "fightflow/start_script.h"
#include "game_setup.h"
#include "platform/input/input.h"
#include "platform/render/renderer.h"
#include "platform/scene/engine.h"
#include "scenes/fight_scene.h"

namespace zub {
namespace {

using Clock = std::chrono::steady_clock;

using bench::median;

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

// The fighters trade in the middle: the player's finger taps a jab every other second.
void tap(int second) {
  input().inject_finger(2, second % 2 ? FingerEvent::Kind::up : FingerEvent::Kind::down, {0.75f, 0.6f});
}

ZUB_BENCH("fight scene") {
  if (!bench::boot_game()) return {};
  std::vector<bench::Figure> figures;
  bench::DrawnGame game;
  Engine& engine = game.engine;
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
  std::vector<double> per_frame;
  for (int second = 0; second < 41; ++second) {
    tap(second);
    const auto start = Clock::now();
    for (int i = 0; i < 60; ++i) engine.frame(false);
    per_frame.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count() / 60);
  }
  figures.push_back({"fight frame, not drawn", median(per_frame), "ms", 0.16});

  to_the_bell(engine, true);
  for (int i = 0; i < 10; ++i) engine.frame(true);
  game.view.times().clear();
  const double cpu_before = bench::processor_seconds();
  for (int i = 0; i < 120; ++i) {
    if (i % 60 == 0) tap(i / 60);
    engine.frame(true);
  }
  const double cpu_ms = (bench::processor_seconds() - cpu_before) * 1000 / 120;
  if (const char* file = std::getenv("ZUB_BENCH_PICTURE")) game.view.shot(file);
  figures.push_back(
      {"big arena fight picture, 1280 x 720, shadows, median", game.view.times().median(), "ms", 14});
  figures.push_back({"big arena fight picture, 99th percentile", game.view.times().p99(), "ms", 20});
  figures.push_back({"processor time a fight frame and picture, all threads", cpu_ms, "ms", 0});
  return figures;
}

}  // namespace
}  // namespace zub
