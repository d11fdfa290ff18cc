/*
 * Runs the start-up sequence as chained routines: a short pause, the intro if there is a screen
 * for it, then the next scene. The choice is made after the intro has ended.
 */
#include "online/play_movie.h"

#include "fighter/store_keys.h"
#include "platform/log.h"
#include "platform/scene/engine.h"
#include "platform/storage/stores.h"
#include "shell/scene_names.h"

namespace zub {
namespace {
constexpr float kSettleSeconds = 0.05f;
constexpr std::string_view kTutorial = "Tutorial";
}  // namespace

std::string scene_after_intro() {
  // A game without the tutorial scene goes to the menu even on a first start.
  if (protected_prefs().get_int(keys::TutorialVisited) == 0 && Engine::has_scene(std::string(kTutorial)))
    return std::string(kTutorial);
  return std::string(scene_names::MainMenu);
}

void PlayMovie::Start() { start_routine(PlayStartMovie()); }

Routine PlayMovie::PlayStartMovie() {
  co_await seconds(kSettleSeconds);
  if (Screen) co_await Screen->Play(VideoPlayer::open_resource("Intro"));
  start_routine(StartLoading(scene_after_intro()));
}

// The name is taken by value because the routine outlives the caller's temporary string.
Routine PlayMovie::StartLoading(std::string LevelName) {
  if (!Engine::has_scene(LevelName)) {
    log::error("the start-up scene has nowhere to go: there is no scene \"{}\"", LevelName);
    co_return;
  }
  co_await engine().load_scene_async(LevelName);
}

}  // namespace zub
