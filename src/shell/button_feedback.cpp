/*
 * Answers a press by acting on components of the pressed object, looked up at each call, so an
 * object without the needed AudioSource, Image or Animator is left alone. Both sound components go
 * through play_once. HighLightIt spans several updates, with StartBool telling Update that a flash
 * is running.
 */
#include "shell/button_feedback.h"

#include "platform/animation/animator.h"
#include "platform/audio/source.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/ui/image.h"

namespace zub {
void play_once(Object& on, std::shared_ptr<AudioClip> clip) {
  auto* source = on.get<AudioSource>();
  if (!source) return;
  source->loop = false;
  source->clip = std::move(clip);
  source->play();
}

void PlaySingleAudio::SucessSound() { play_once(object(), SoundFile); }

void ButtonSound::PressedBtnSound() { play_once(object(), BtnSound); }

void HighLightIt::HighLigtIt() {
  if (auto* image = object().get<Image>()) image->color = kFlash;
  timerF = 0;
  StartBool = true;
}

void HighLightIt::Update() {
  if (!StartBool) return;
  // Real time: a press answers at time scale 0 too.
  timerF += time().unscaled_delta_time;
  // The flash keeps its full strength until the timer passes endtimeF, then switches in one step
  // to kClear, the same green with alpha 0.
  if (timerF <= endtimeF) return;
  StartBool = false;
  timerF = 0;
  if (auto* image = object().get<Image>()) image->color = kClear;
}

void PressButton::PressBtn() {
  if (auto* animator = object().get<Animator>()) animator->play("ButtonPressingAnim");
}

void Play_Single_Animation::Play_Animation(std::string_view AnimatonName) {
  if (auto* animator = object().get<Animator>()) animator->play(AnimatonName);
}

}  // namespace zub
