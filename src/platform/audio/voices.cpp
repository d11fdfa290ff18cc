#include "platform/audio/voices.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/audio/clip.h"
#include "platform/audio/output.h"
#include "platform/scene/engine.h"

namespace zub::audio {
namespace {

struct VoiceState {
  Voice id = 0;
  int channel = -1;  // -1: not on the mixer (no output, or its channel was taken over)
  double ends_at = 0;
  std::shared_ptr<const AudioClip> clip;  // kept while it sounds
};

struct Voices {
  std::vector<VoiceState> playing;
  std::deque<std::string> recent;
  Voice next_id = 1;
};

Voices& voices() {
  static Voices v;
  return v;
}

constexpr int most_channels = 256;

double now() { return has_engine() ? engine().time().unscaled_time : 0.0; }

int mixer_volume(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

void halt(VoiceState& v) {
  if (v.channel >= 0) Mix_HaltChannel(v.channel);
  v.channel = -1;
}

// Ends the voices whose time is over; the mixer may still be sounding them when it lags behind.
void sweep() {
  const double t = now();
  auto& list = voices().playing;
  std::erase_if(list, [t](VoiceState& v) {
    if (v.ends_at > t) return false;
    halt(v);
    return true;
  });
}

VoiceState* find(Voice id) {
  sweep();
  for (auto& v : voices().playing)
    if (v.id == id) return &v;
  return nullptr;
}

int free_channel(Mix_Chunk* chunk, bool loop) {
  int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  if (channel >= 0) return channel;
  const int count = Mix_AllocateChannels(-1);
  if (count < most_channels) {
    Mix_AllocateChannels(std::min(most_channels, count * 2));
    return Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  }
  // Every channel is busy: the oldest voice gives its channel up but keeps its time.
  for (auto& v : voices().playing)
    if (v.channel >= 0) {
      halt(v);
      return Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    }
  return -1;
}

}  // namespace

Voice play(std::shared_ptr<const AudioClip> clip, float volume, bool loop) {
  if (!clip) return 0;
  open();
  sweep();
  Voices& all = voices();
  all.recent.push_back(clip->name());
  if (all.recent.size() > recent_clip_count) all.recent.pop_front();
  VoiceState v;
  v.id = all.next_id++;
  v.ends_at = loop ? std::numeric_limits<double>::infinity() : now() + clip->length();
  if (clip->chunk()) {
    v.channel = free_channel(clip->chunk(), loop);
    if (v.channel >= 0) {
      Mix_Volume(v.channel, mixer_volume(volume));
      // The mixer reuses a finished channel; the voice that had it no longer owns it.
      for (auto& other : all.playing)
        if (other.channel == v.channel) other.channel = -1;
    }
  }
  v.clip = std::move(clip);
  all.playing.push_back(std::move(v));
  return all.playing.back().id;
}

void stop(Voice voice) {
  auto& list = voices().playing;
  for (auto it = list.begin(); it != list.end(); ++it)
    if (it->id == voice) {
      halt(*it);
      list.erase(it);
      return;
    }
}

bool playing(Voice voice) { return voice != 0 && find(voice) != nullptr; }

void set_volume(Voice voice, float volume) {
  if (VoiceState* v = find(voice); v && v->channel >= 0) Mix_Volume(v->channel, mixer_volume(volume));
}

void stop_all() {
  for (auto& v : voices().playing) halt(v);
  voices().playing.clear();
}

const std::deque<std::string>& recent_clips() { return voices().recent; }

}  // namespace zub::audio
