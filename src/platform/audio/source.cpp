/*
 * Holds the voice ids of one looping or single clip and of its one-shots, and passes volume and
 * mute on to them. Ids are not reused, so one whose sound has ended simply matches nothing. The
 * component's enable and disable hooks drive play() and stop().
 */
#include "platform/audio/source.h"

#include <algorithm>

namespace zub {

void AudioSource::play() {
  if (!active_and_enabled()) return;
  audio::stop(main_);
  main_ = audio::play(clip, heard_volume(), loop);
}

void AudioSource::stop() {
  // Zeroing the id makes a second stop(), as when OnDestroy() follows OnDisable(), harmless.
  audio::stop(std::exchange(main_, 0));
  for (const auto& shot : one_shots_) audio::stop(shot.voice);
  one_shots_.clear();
}

void AudioSource::play_one_shot(std::shared_ptr<AudioClip> one_shot, float volume_scale) {
  if (!active_and_enabled()) return;
  // Drops finished shots here, so the list does not grow with each sound played.
  std::erase_if(one_shots_, [](const OneShot& shot) { return !audio::playing(shot.voice); });
  if (audio::Voice voice = audio::play(std::move(one_shot), heard_volume(volume_scale), false))
    one_shots_.push_back({voice, volume_scale});
}

bool AudioSource::is_playing() const {
  return audio::playing(main_) || std::any_of(one_shots_.begin(), one_shots_.end(),
                                              [](const OneShot& s) { return audio::playing(s.voice); });
}

void AudioSource::set_volume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  apply_volume();
}

void AudioSource::set_mute(bool mute) {
  mute_ = mute;
  apply_volume();
}

void AudioSource::apply_volume() {
  audio::set_volume(main_, heard_volume());
  // Each shot keeps its own scale: at volume 0.5, a shot of scale 0.8 sounds at 0.4.
  for (const auto& shot : one_shots_) audio::set_volume(shot.voice, heard_volume(shot.scale));
}

void AudioSource::OnEnable() {
  if (play_on_awake) play();
}

void AudioSource::OnDisable() { stop(); }

void AudioSource::OnDestroy() { stop(); }

}  // namespace zub
