/*
 * Applies the stored sound and music settings as scenes load. The music part finds its object by
 * name before making one, so a track already playing carries on from scene to scene.
 */
#include "shell/sound_settings.h"

#include "fighter/store_keys.h"
#include "platform/audio/output.h"
#include "platform/audio/source.h"
#include "platform/log.h"
#include "platform/scene/engine.h"
#include "platform/storage/stores.h"

namespace zub {

void Sound_ON_OFF::Awake() { CalcSound(protected_prefs().get_int(keys::SoundSetting)); }

void Sound_ON_OFF::CalcSound(int SoundInt) {
  switch (SoundInt) {
    case 0:
      audio::set_listener_volume(1);
      break;
    case 1:
      audio::set_listener_volume(0);
      break;
    default:
      log::warn("Incorrect intelligence level.");
  }
}

void MusicBetweenScenes::Awake() {
  Engine& e = engine();
  Object* music = e.find(kMusicObjectName);
  if (!MusicLoopSceneBool) {
    // Destroyed through its own scene, since the object lives among those kept across scenes and
    // not in the one now loading.
    if (music) music->scene().destroy(music);
    return;
  }
  if (!music) {
    // Made among the objects kept across scenes, where its components wake as they are added.
    music = e.persistent_scene().create(std::string(kMusicObjectName));
    music->set_position(object().position());
    music->set_rotation(object().rotation());
    if (InstantiateGO) InstantiateGO(*music);
  }
  // Checked for a found object as well as a new one, so music switched off since the last scene
  // falls silent here.
  if (protected_prefs().get_int(keys::MusicSetting) == 1)
    if (auto* source = music->get<AudioSource>()) source->set_mute(true);
}

}  // namespace zub
