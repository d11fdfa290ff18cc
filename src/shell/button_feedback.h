#pragma once
// What a screen does to answer a press: a one-shot sound, a click, a green flash on the pressed
// image, or an animation state played on the object's own animator.
#include <glm/glm.hpp>

#include <memory>
#include <string_view>

#include "platform/audio/clip.h"
#include "platform/scene/component.h"

namespace zub {

class Object;

// Plays a clip once, from its start, on the object's audio source; nothing without one.
void play_once(Object& on, std::shared_ptr<AudioClip> clip);

// The common success and refusal sound. Needs an AudioSource on its object.
class PlaySingleAudio : public Component {
 public:
  std::shared_ptr<AudioClip> SoundFile;  // callers may set it just before SucessSound
  // Plays SoundFile once from its start; a sound still playing is cut and restarted.
  void SucessSound();
};

class ButtonSound : public Component {
 public:
  std::shared_ptr<AudioClip> BtnSound;
  void PressedBtnSound();
};

// Flashes its object's image a see-through green, which fades to nothing after endtimeF.
class HighLightIt : public Component {
 public:
  float timerF = 0;        // seconds since the flash began
  float endtimeF = 0.75f;  // seconds the flash lasts
  bool StartBool = false;

  static constexpr glm::vec4 kFlash{0, 1, 44 / 255.0f, 60 / 255.0f};
  static constexpr glm::vec4 kClear{0, 1, 44 / 255.0f, 0};

  // Starts, or restarts, the flash.
  void HighLigtIt();
  void Update() override;
};

class PressButton : public Component {
 public:
  // Plays "ButtonPressingAnim" on the object's animator.
  void PressBtn();
};

class Play_Single_Animation : public Component {
 public:
  void Play_Animation(std::string_view AnimatonName);
};

}  // namespace zub
