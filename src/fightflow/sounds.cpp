/*
 * Plays the ring sounds and the announcer's calls through an AudioSource that is looked up on the
 * same object at first use and then kept. Ring sounds replace the source's clip, while the
 * announcer plays one-shots over whatever is running.
 */
#include "fightflow/sounds.h"

#include "platform/audio/source.h"
#include "platform/scene/object.h"

namespace zub {

// A missing clip returns before the source is touched, so the sound already playing goes on.
void Sounds::put(const std::shared_ptr<AudioClip>& clip) {
  if (!source) source = object().get<AudioSource>();
  if (!source || !clip) return;
  source->clip = clip;
  source->loop = false;
  source->play();
}

// MuayThaiStartBool is read at the moment of the call, so it must be set before the music starts.
void Sounds::StartingSoundFunc() { put(MuayThaiStartBool ? StartingSoundMuayThai : StartingSound); }
void Sounds::BoxingBell2() { put(BoxingBellSound); }
void Sounds::RoundEndsTappingFunc() { put(RoundEndsTapping); }
void Sounds::MusicBetweenRounds2() { put(MuayThaiStartBool ? MuayThaiBetweenTheRounds : NewRoundSound); }
void Sounds::BoxLogoSoundPlay() { put(BoxLogoSound); }
void Sounds::WinSoundFunc() { put(WinSound); }
void Sounds::PlayCriticalSound() { put(CriticalHitSound); }
void Sounds::CompleteCiritcalSoundFunc() { put(CompleteCriticalSound); }

void Announcer::Start() { start_routine(WelcomeSoundDelay()); }

// The wait suspends only this routine; the scene runs on meanwhile.
Routine Announcer::WelcomeSoundDelay() {
  co_await seconds(welcome_delay);
  WelcomeSound();
}

void Announcer::say(const std::shared_ptr<AudioClip>& clip) {
  if (!source) source = object().get<AudioSource>();
  if (source && clip) source->play_one_shot(clip);
}

void Announcer::WelcomeSound() { say(WelcomeSound_Clip); }
void Announcer::WelcomeSound1() { say(WelcomeSound1_Clip); }
void Announcer::TKOSound() { say(TKO_Sound_Clip); }
void Announcer::KO_Sound() { say(KO_Sound_Clip); }
void Announcer::Winner_By_DecissionF() { say(Winner_By_Decission); }
void Announcer::Winner_By_SubmissionF() { say(Winner_By_Submission); }

}  // namespace zub
