#pragma once
// A sound source on a scene object: one clip of its own (looping or not) and any number of one-shot
// sounds. Everything it plays stops when it is disabled, its object deactivated or destroyed, and it
// plays nothing while so. A source on an object kept across scene changes (the music) plays on
// through them.
#include <memory>
#include <vector>

#include "platform/audio/clip.h"
#include "platform/audio/voices.h"
#include "platform/scene/component.h"

namespace zub {

class AudioSource : public Component {
 public:
  // The clip that play() starts; changing it leaves a sound already playing as it is.
  std::shared_ptr<AudioClip> clip;
  // Whether play() loops the clip until stop(); read when play() starts it.
  bool loop = false;
  // Plays the clip whenever the source becomes enabled on an active object.
  bool play_on_awake = false;

  // Starts the clip from its beginning, cutting the clip's sound if it was playing. One-shots go on.
  void play();
  // Stops the clip and every one-shot of this source.
  void stop();
  // Plays a clip once over whatever sounds, at volume() times volume_scale; stop() ends it too.
  void play_one_shot(std::shared_ptr<AudioClip> one_shot, float volume_scale = 1);
  // True while the clip or a one-shot sounds.
  bool is_playing() const;

  // From 0 to 1; applies at once to what this source plays.
  float volume() const { return volume_; }
  void set_volume(float volume);
  // Silences the source but keeps it playing, so unmuting resumes mid-sound.
  bool mute() const { return mute_; }
  void set_mute(bool mute);

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  float heard_volume(float scale = 1) const { return mute_ ? 0.0f : volume_ * scale; }
  void apply_volume();

  float volume_ = 1;
  bool mute_ = false;
  audio::Voice main_ = 0;
  struct OneShot {
    audio::Voice voice;
    float scale;
  };
  std::vector<OneShot> one_shots_;
};

}  // namespace zub
