#pragma once
// The ring's sounds: the bell, the walk-in music, the tapping of a round's last seconds, the music
// between rounds, the logo whoosh, the win sound and the critical hits, all on one source, so that
// each call cuts off the last. The announcer speaks over himself: his calls never cut each other off.
#include <memory>

#include "platform/audio/clip.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"

namespace zub {

class AudioSource;

class Sounds : public Component {
 public:
  AudioSource* source = nullptr;  // the one on this object unless set
  std::shared_ptr<AudioClip> MuayThaiBetweenTheRounds, BoxingBellSound, CriticalHitSound, StartingSound,
      StartingSoundMuayThai, RoundEndsTapping, NewRoundSound, BoxLogoSound, WinSound, CompleteCriticalSound;
  bool MuayThaiStartBool = false;  // the player's fighter is a middleweight: the Thai music

  void StartingSoundFunc();
  void BoxingBell2();
  void RoundEndsTappingFunc();
  void MusicBetweenRounds2();
  void BoxLogoSoundPlay();
  void WinSoundFunc();
  void PlayCriticalSound();
  void CompleteCiritcalSoundFunc();

 private:
  void put(const std::shared_ptr<AudioClip>& clip);
};

class Announcer : public Component {
 public:
  AudioSource* source = nullptr;  // the one on this object unless set
  std::shared_ptr<AudioClip> WelcomeSound_Clip, WelcomeSound1_Clip, TKO_Sound_Clip, KO_Sound_Clip,
      Winner_By_Decission, Winner_By_Submission;
  float welcome_delay = 1;  // seconds after the scene starts

  void WelcomeSound();
  void WelcomeSound1();
  void TKOSound();
  void KO_Sound();
  void Winner_By_DecissionF();
  void Winner_By_SubmissionF();

  void Start() override;

 private:
  Routine WelcomeSoundDelay();
  void say(const std::shared_ptr<AudioClip>& clip);
};

}  // namespace zub
