#pragma once
// The player's sound and music settings, applied by every scene as it loads, and the one music
// object that plays on across the scenes that have music.
#include <functional>
#include <string_view>

#include "platform/scene/component.h"

namespace zub {

// The name of the object that holds the background music; it survives scene changes.
inline constexpr std::string_view kMusicObjectName = "LoopSound(Clone)";

class Sound_ON_OFF : public Component {
 public:
  // Applies "SoundSetting".
  void Awake() override;
  // 0 turns every sound on, 1 silences the listener; anything else is logged and ignored.
  void CalcSound(int SoundInt);
};

class MusicBetweenScenes : public Component {
 public:
  bool MusicLoopSceneBool = false;  // this scene has the looping music
  // Fills a new music object, whose components wake as they are added: its looping audio source,
  // which it starts.
  std::function<void(Object& music)> InstantiateGO;

  // Stops the music in a scene without it, starts it once in a scene with it, and mutes it when
  // "MusicSetting" is 1.
  void Awake() override;
};

}  // namespace zub
