// The versus, ladder, missions and club screens on the baked assets: how long each takes to load to
// its first frame, and a step to the next fighter on the screens that browse.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "bench.h"
#include "fighter/game_modes.h"
#include "fighter/store_keys.h"
#include "fighter/templates.h"
#include "platform/random.h"
#include "platform/resources/resources.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/storage/stores.h"
#include "scenes/scenes.h"
#include "versus/challenge_selection.h"
#include "versus/club.h"
#include "versus/ladder.h"
#include "versus/selection_scene.h"
#include "versus/versus_content.h"

namespace zub {
namespace {

using Clock = std::chrono::steady_clock;

// Needs at least one sample, as it reads the middle element without a check. load_seconds passes
// five, so the answer is index 2 of the sorted order. The vector is taken by value because
// nth_element reorders it.
double median(std::vector<double> v) {
  std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
  return v[v.size() / 2];
}

// The first match in the scene's object order, or null when no object has the component. The
// pointer belongs to the scene, so look it up again after each load.
template <class T>
T* component(Engine& engine) {
  for (const auto& o : engine.active_scene()->objects())
    if (T* c = o->get<T>()) return c;
  return nullptr;
}

// A load counts up to the end of its first undrawn frame. One slow first load, with files still to
// be read, does not decide the median of five.
double load_seconds(Engine& engine, const std::string& scene) {
  std::vector<double> loads;
  for (int i = 0; i < 5; ++i) {
    const auto start = Clock::now();
    engine.load_scene_now(scene);
    engine.frame(false);
    loads.push_back(std::chrono::duration<double>(Clock::now() - start).count());
  }
  return median(loads);
}

// A step and its frame, at a person's pace: a few frames pass between two presses.
double step_ms(Engine& engine, const std::function<void()>& step) {
  std::vector<double> steps;
  // Idle frames before the first press and after each one stay outside the clock, so work left
  // over from one step is not charged to the next.
  for (int idle = 0; idle < 6; ++idle) engine.frame(false);
  for (int i = 0; i < 15; ++i) {
    const auto start = Clock::now();
    step();
    engine.frame(false);
    steps.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    for (int idle = 0; idle < 6; ++idle) engine.frame(false);
  }
  // The worst step, not the median: a single stutter among fifteen presses is what a player would
  // notice.
  return *std::max_element(steps.begin(), steps.end());
}

}  // namespace

ZUB_BENCH("versus screens") {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  const auto assets = std::filesystem::canonical("/proc/self/exe").parent_path() / "assets";
  // Returns before any stores are put in place, so there is nothing to undo on this path.
  if (!std::filesystem::exists(assets / "content" / "versus")) return {};
  resources::set_root(assets);
  set_templates(load_templates(assets / "content"));
  auto stores = memory_stores();
  // set_stores gets a plain pointer while this function keeps ownership. The block below ends the
  // engine and its scenes first; only then are the stores taken out of use, and last of all
  // destroyed.
  set_stores(stores.get());
  register_scenes();
  std::vector<bench::Figure> figures;
  {
    Engine engine;
    engine.load_scene_now("Club");  // the first start makes the player's fighters
    engine.frame(false);
    // A challenge and a tournament under way, so that their screens show a ladder and a bracket.
    std::vector<std::string> draw = versus_content().group(LadderGroup::LW)->pool;
    // draw is a copy, so the shuffle leaves the content's own pool in order. Both modes below
    // enter their ladder with this same order.
    ChallengeSelection::Fisher_Yates_CardDeck_Shuffle(draw, random());
    for (GameMode mode : {GameMode::LW_Challenge, GameMode::LW_Tournament})
      enter_ladder(game_mode_info(mode), files::My_LW_Fighter, draw);
    // Each mode has its own ladder file, so the challenge and the tournament each need a current
    // opponent.
    saves().save(tag_path(game_mode_info(GameMode::LW_Challenge).ladder_file, kMyOpponentTag), "Bexar");
    saves().save(tag_path(game_mode_info(GameMode::LW_Tournament).ladder_file, kMyOpponentTag), "Orvik");
    struct Screen {
      const char* scene;
      GameMode mode;
    };
    // Only the first entry spells out Screen; that fixes the element type of the list, and the
    // plain braces after it convert to it.
    for (const Screen& s : {Screen{"CharacterScene", GameMode::QuickFight},
                            {"Ch_Selection", GameMode::LW_Challenge},
                            {"Ch_Tree", GameMode::LW_Challenge},
                            {"Ch_Show_Fighter", GameMode::LW_Challenge},
                            {"TournamentSelection", GameMode::LW_Tournament},
                            {"Tournament_Tree", GameMode::LW_Tournament},
                            {"TournamentShow", GameMode::LW_Tournament},
                            {"Missions", GameMode::None},
                            {"Club", GameMode::None}}) {
      // The mode is saved ahead of the load, so it is already in place when the scene starts up.
      save_game_mode(s.mode);
      figures.push_back(
          {std::string(s.scene) + " load, to its first frame", load_seconds(engine, s.scene), "s", 0.2});
    }
    save_game_mode(GameMode::QuickFight);
    engine.load_scene_now("CharacterScene");
    engine.frame(false);
    // Found after the scene's first frame and used only until the next load, since the lambdas
    // below keep the bare pointer.
    auto* versus = component<SelectionScene>(engine);
    figures.push_back({"quick fight, next fighter, slowest of 15",
                       step_ms(engine, [versus] { versus->Player1SwipeR(); }), "ms", 30});
    // The same scene and component as the figure before, now stepping the other side.
    figures.push_back({"quick fight, next opponent, slowest of 15",
                       step_ms(engine, [versus] { versus->Player2SwipeR(); }), "ms", 30});
    save_game_mode(GameMode::LW_Challenge);
    engine.load_scene_now("Ch_Selection");
    engine.frame(false);
    auto* choice = component<ChallengeSelection>(engine);
    figures.push_back({"challenge choice, next fighter, slowest of 15",
                       step_ms(engine, [choice] { choice->Player1SwipeR(); }), "ms", 30});
    // This load ends the challenge scene, and with it the component choice points to; its last use
    // is above.
    engine.load_scene_now("Club");
    engine.frame(false);
    auto* club = component<Show_Club_Fighters>(engine);
    figures.push_back(
        {"club, next fighter, slowest of 15", step_ms(engine, [club] { club->Player1SwipeR(); }), "ms", 30});
  }
  // Needed before the function returns: stores is destroyed then, and the global pointer would be
  // left pointing at it.
  set_stores(nullptr);
  return figures;
}

}  // namespace zub
