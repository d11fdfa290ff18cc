/*
 * Turns sound files or raw samples into chunks in the mixer's own format and measures their
 * length. load() finds a resource, passes its bytes to decode() and caches the result by name;
 * from_samples() converts through an SDL audio stream instead. Both routes open the output on
 * first need, and without a mixer they still return a clip, with no chunk and length 0, so callers
 * can play it as usual.
 */
#include "platform/audio/clip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>

#include "platform/audio/output.h"
#include "platform/log.h"
#include "platform/resources/resources.h"

namespace zub {
namespace {

std::map<std::string, std::shared_ptr<AudioClip>, std::less<>>& cache() {
  static std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> clips;
  return clips;
}

struct MixerFormat {
  int rate = 0;
  Uint16 format = 0;
  int channels = 0;
};

// Opens the output if needed and asks what it really got, which may differ from what was
// requested. All zero when there is no mixer.
MixerFormat mixer_format() {
  MixerFormat mixer;
  if (audio::open() == audio::Output::none) return mixer;
  Mix_QuerySpec(&mixer.rate, &mixer.format, &mixer.channels);
  return mixer;
}

}  // namespace

AudioClip::AudioClip(Key, std::string name, Mix_Chunk* chunk, std::vector<std::uint8_t> samples)
    : name_(std::move(name)), chunk_(chunk), samples_(std::move(samples)) {
  const MixerFormat mixer = mixer_format();
  const int bytes_per_second =
      mixer.rate * mixer.channels * static_cast<int>(SDL_AUDIO_BITSIZE(mixer.format) / 8);
  // Chunk bytes are already in mixer format: at 44100 Hz with two 16-bit channels a second takes
  // 176400 bytes, so 352800 bytes last 2 s. Without a mixer the divisor is 0 and the length stays
  // 0.
  if (chunk_ && bytes_per_second > 0) length_ = static_cast<double>(chunk_->alen) / bytes_per_second;
}

AudioClip::~AudioClip() {
  // Runs before samples_ is destroyed, so a chunk that points into it never outlives its buffer.
  if (chunk_) Mix_FreeChunk(chunk_);
}

std::shared_ptr<AudioClip> AudioClip::load(std::string_view resource_name) {
  auto& clips = cache();
  if (auto it = clips.find(resource_name); it != clips.end()) return it->second;
  static constexpr std::string_view extensions[] = {".wav", ".ogg"};
  auto file = resources::find(resource_name, extensions);
  if (!file) return nullptr;
  std::ifstream in(*file, std::ios::binary);
  std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  auto clip = decode(std::string(resource_name), bytes);
  // Failures are not cached, so a later load tries again.
  if (clip) clips.emplace(std::string(resource_name), clip);
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::decode(std::string name, std::span<const std::uint8_t> file) {
  if (audio::open() == audio::Output::none)
    return std::make_shared<AudioClip>(Key{}, std::move(name), nullptr);
  // The final 1 makes the mixer close the stream. The chunk holds its own decoded samples, so the
  // file's bytes may go afterwards.
  Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1);
  if (!chunk) {
    log::warn("the sound \"{}\" cannot be decoded: {}", name, Mix_GetError());
    return nullptr;
  }
  return std::make_shared<AudioClip>(Key{}, std::move(name), chunk);
}

std::shared_ptr<AudioClip> AudioClip::from_samples(std::string name, std::span<const std::int16_t> samples,
                                                   int rate, int channels) {
  const MixerFormat mixer = mixer_format();
  if (mixer.rate == 0) return std::make_shared<AudioClip>(Key{}, std::move(name), nullptr);
  SDL_AudioStream* stream = SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(channels), rate, mixer.format,
                                               static_cast<Uint8>(mixer.channels), mixer.rate);
  if (!stream) {
    log::warn("the sound \"{}\" cannot be converted: {}", name, SDL_GetError());
    return nullptr;
  }
  SDL_AudioStreamPut(stream, samples.data(), static_cast<int>(samples.size_bytes()));
  // Flushing releases the tail the converter holds back for more input; without it the end of the
  // sound would be missing.
  SDL_AudioStreamFlush(stream);
  std::vector<std::uint8_t> converted(static_cast<std::size_t>(SDL_AudioStreamAvailable(stream)));
  // The read may give fewer bytes than announced, or -1 on failure, which becomes an empty buffer.
  converted.resize(static_cast<std::size_t>(
      std::max(0, SDL_AudioStreamGet(stream, converted.data(), static_cast<int>(converted.size())))));
  SDL_FreeAudioStream(stream);
  Mix_Chunk* chunk = Mix_QuickLoad_RAW(converted.data(), static_cast<Uint32>(converted.size()));
  // The chunk only points at the converted bytes. Moving the vector keeps their address, so the
  // pointer stays valid inside the clip.
  return std::make_shared<AudioClip>(Key{}, std::move(name), chunk, std::move(converted));
}

void AudioClip::release_unused() {
  // A count of 1 is the cache's own reference; a voice still playing the clip holds another and
  // keeps it here.
  std::erase_if(cache(), [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace zub
