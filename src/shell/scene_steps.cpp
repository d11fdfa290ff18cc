/*
 * Carries the player across the steps around a fight: ContinuenExtScene moves on to the next scene
 * by itself, startsequence counts down with beeps and can pass control to the LoadLevel on its
 * object, and EXITgame asks the engine directly.
 */
#include "shell/scene_steps.h"

#include "fighter/store_keys.h"
#include "platform/audio/clip.h"
#include "platform/scene/engine.h"
#include "platform/storage/stores.h"
#include "shell/button_feedback.h"
#include "shell/load_level.h"
#include "shell/scene_names.h"

namespace zub {

void ContinuenExtScene::Start() {
  auto& prefs = protected_prefs();
  // The flag works once: it is read first and then set to 0, so the next pass goes to
  // Zub_GameScene unless something sets it to 1 again.
  NextSceneString = std::string(prefs.get_int(keys::Send_Multiplayer) == 1 ? scene_names::MultiPlayerSelection
                                                                           : scene_names::Zub_GameScene);
  prefs.set_int(keys::Send_Multiplayer, 0);
  start_routine(StartLoading());
}

Routine ContinuenExtScene::StartLoading() {
  AudioClip::release_unused();
  co_await real_seconds(kSettleSeconds);
  co_await engine().load_scene_async(NextSceneString);
}

void startsequence::Start() { start_routine(beeps()); }

Routine startsequence::beeps() {
  // Each round waits first, so the first beep comes kBeepSeconds after the start, and the border
  // appears just before the sound of beep kBorderBeep.
  for (int beep = 1; beep <= kBeeps; ++beep) {
    co_await seconds(kBeepSeconds);
    if (beep == kBorderBeep && ShowUIBorderGO) ShowUIBorderGO->set_active(true);
    if (auto* sound = object().get<PlaySingleAudio>()) sound->SucessSound();
  }
}

void startsequence::X_StartLoadLevel() {
  if (auto* hub = object().get<LoadLevel>()) hub->LoadLevelFunc(std::string(scene_names::Zub_GameScene));
}

void EXITgame::ExitGame() { engine().quit(); }

void EXITgame::RestartLevel() { engine().load_scene(std::string(scene_names::Zub_GameScene)); }

}  // namespace zub
