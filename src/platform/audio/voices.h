#pragma once
// Voices: clips being played on the mixer's channels. A voice lasts its clip's length of real time
// as the engine counts it (frames of 1/60 s), whatever the mixer does, so a silent or absent output
// and a driver that runs faster than real time see the same sounds begin and end.
#include <cstdint>
#include <deque>
#include <memory>
#include <string>

namespace zub {

class AudioClip;

namespace audio {

// A voice's id; 0 is none.
using Voice = std::uint64_t;

// Plays a clip from its start at a volume from 0 to 1; a looping voice lasts until it is stopped.
Voice play(std::shared_ptr<const AudioClip> clip, float volume, bool loop);
void stop(Voice voice);
bool playing(Voice voice);
void set_volume(Voice voice, float volume);
void stop_all();

// The names of the last 100 clips played, oldest first, for the driver.
const std::deque<std::string>& recent_clips();
constexpr std::size_t recent_clip_count = 100;

}  // namespace audio
}  // namespace zub
