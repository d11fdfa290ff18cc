/*
 * Turns menu presses into scene changes. The operations that leave a scene pick a target name and,
 * LoadLevel2 apart, hand it to load(), which replaces an unknown scene with a fallback and starts
 * StartLoading to do the waiting and the loading. cover() and Play2Anims() dress the screen
 * meanwhile. Progress on a ladder lives in the saves: route_ladder reads it to choose the scene,
 * and Exit_InGame reads the mode that SaveGameMode stored.
 */
#include "shell/load_level.h"

#include "fighter/game_modes.h"
#include "fighter/store_keys.h"
#include "platform/animation/animator.h"
#include "platform/log.h"
#include "platform/scene/engine.h"
#include "platform/storage/stores.h"
#include "shell/button_feedback.h"
#include "shell/scene_names.h"

namespace zub {
namespace {

void show(Object* o) {
  if (o) o->set_active(true);
}

}  // namespace

void LoadLevel::LoadLevelFunc(std::string LevelName) {
  time().time_scale = 1;
  currentLevelName = scene().name();
  // A back button swaps its argument for the stored menu and leaves the store as it is. Otherwise
  // only MainMenu and Career are remembered: a press in Career that opens Club stores "Career",
  // and Club's back button then returns there.
  if (BackBtn) {
    LevelName = plain_prefs().get_string(plain_keys::MenuScene);
  } else if (currentLevelName == scene_names::MainMenu || currentLevelName == scene_names::Career) {
    plain_prefs().set_string(plain_keys::MenuScene, currentLevelName);
  }
  if (SelectionSceneBool) Play2Anims();
  cover();
  load(std::move(LevelName));
}

void LoadLevel::LoadLevelFunc_Multiplayer(std::string LevelName) {
  if (Connected_Bool && LevelName == scene_names::Multiplayer) {
    LoadLevelFunc(std::move(LevelName));
    return;
  }
  show(PleaseConnectToGoogleplayBorder);
  log::info("Connect with the internet");
}

void LoadLevel::LoadLevel2(std::string LevelName) { engine().load_scene(LevelName); }

void LoadLevel::LoadLevel_Challenge(std::string GameModeCheck) { route_ladder(GameModeCheck, false); }

void LoadLevel::LoadLevel_Tournament(std::string GameModeCheck) { route_ladder(GameModeCheck, true); }

void LoadLevel::route_ladder(std::string_view mode_name, bool tournament_button) {
  time().time_scale = 1;
  const auto mode = parse_game_mode(mode_name);
  const GameModeKind kind = mode ? game_mode_info(*mode).kind : GameModeKind::none;
  // A tournament mode passes from either button, a challenge mode only when tournament_button is
  // false. A name that does not parse has the kind none and is refused here, so mode surely holds
  // a value when it is dereferenced below.
  const bool ladder =
      kind == GameModeKind::tournament || (kind == GameModeKind::challenge && !tournament_button);
  if (!ladder) {
    log::warn("no ladder for the game mode \"{}\"", mode_name);
    return;
  }
  const GameModeInfo& info = game_mode_info(*mode);
  const bool tournament = kind == GameModeKind::tournament;
  std::string_view target;
  // Without a Name in the ladder file no ladder is running, so the player has to choose first. For
  // a tournament the scene depends on the button pressed.
  if (!saves().exists(tag_path(info.ladder_file, tags::Name))) {
    target = !tournament         ? scene_names::Ch_Fighter_Selection
             : tournament_button ? scene_names::Tournament_Fighter
                                 : scene_names::TournamentSelection;
  } else {
    const std::string stage = tag_path(info.stage_file, tags::Stage);
    if (saves().exists(stage)) YourStageInt = saves().load_int(stage);
    target = tournament ? scene_names::Tournament_Tree : scene_names::Ch_Tree;
    // If complete_stage were 5, a saved stage of 4 would open the tree, while 5 would delete the
    // stage and go to the main menu.
    if (YourStageInt >= info.complete_stage) {
      saves().remove(stage);
      target = scene_names::MainMenu;
    }
  }
  load(std::string(target));
  if (SelectionSceneBool) Play2Anims();
  cover();
}

void LoadLevel::Exit_InGame() {
  time().time_scale = 1;
  const std::string stored = saves().load_string(tag_path(files::Current_GameMode, tags::Name));
  log::info("leaving the fight in the game mode \"{}\"", stored);
  // A fight without a game mode was a quick fight.
  const GameMode mode = parse_game_mode(stored).value_or(GameMode::QuickFight);
  switch (game_mode_info(mode).kind) {
    case GameModeKind::career:
      load(std::string(scene_names::Career));
      break;
    case GameModeKind::quick_fight:
      load(std::string(scene_names::CharacterScene));
      break;
    case GameModeKind::online:
      load(std::string(scene_names::Multiplayer));
      // Skipped when the results board has counted the fight, or the loss would count twice.
      // Otherwise 3 losses and a stage counter of 5 become 4 and 4.
      if (!DoNotCalcLooseBool) {
        auto& prefs = protected_prefs();
        prefs.set_int(keys::MultiplayerLooses, prefs.get_int(keys::MultiplayerLooses) + 1);
        prefs.set_int(keys::StageCounterMultiplayer, prefs.get_int(keys::StageCounterMultiplayer) - 1);
      }
      break;
    case GameModeKind::challenge:
    case GameModeKind::tournament:
      // Passing false lets both kinds through; with true, route_ladder would refuse a challenge.
      route_ladder(stored, false);  // covers the screen itself
      return;
    case GameModeKind::none:
      load(std::string(scene_names::CharacterScene));
      break;
  }
  if (SelectionSceneBool) Play2Anims();
  cover();
}

void LoadLevel::SaveGameMode(std::string GameModeS) {
  saves().save(tag_path(files::Current_GameMode, tags::Name), GameModeS);
}

// An unset ReadyFighters, a null fighter and a fighter without an Animator are each passed over.
void LoadLevel::Play2Anims() {
  show(FlashLightsGO);
  if (ReadyFighters)
    for (Object* fighter : ReadyFighters())
      if (auto* animator = fighter ? fighter->get<Animator>() : nullptr) animator->set_bool("Ready", true);
  play_once(object(), BoostSound);
}

void LoadLevel::cover() { show(DelayBool ? UIBlockerGO : LoadingScreen); }

void LoadLevel::load(std::string target) {
  // A menu that is not in the game yet: the main menu, or the empty scene, stands in for it.
  for (std::string_view fallback : {scene_names::MainMenu, scene_names::EmptyScene}) {
    // If neither the target nor MainMenu exists, the second round settles on EmptyScene, which is
    // not checked itself.
    if (Engine::has_scene(target)) break;
    log::warn("no scene \"{}\"; going to \"{}\"", target, fallback);
    target = std::string(fallback);
  }
  start_routine(StartLoading(std::move(target)));
}

// LevelName is taken by value because the routine is suspended during its waits and must own the
// string after the caller has returned.
Routine LoadLevel::StartLoading(std::string LevelName) {
  // On a versus screen the loading screen appears after 1 + 0.75 = 1.75 seconds. Without DelayBool
  // neither wait happens, as cover() has already shown the loading screen.
  if (DelayBool) {
    // Real time, so that a pause set during the wait cannot hold the load.
    co_await real_seconds(kBlockerSeconds);
    if (SelectionSceneBool) co_await real_seconds(kSelectionExtraSeconds);
    show(LoadingScreen);
  }
  co_await engine().load_scene_async(LevelName);
}

}  // namespace zub
