#pragma once
// A sound, decoded once into the mixer's format and shared by every source that plays it.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct Mix_Chunk;

namespace zub {

class AudioClip {
  struct Key {
    explicit Key() = default;
  };

 public:
  // A baked sound ("Sounds/Bell", a .wav or .ogg file); cached by name; none when it is missing or
  // cannot be decoded.
  static std::shared_ptr<AudioClip> load(std::string_view resource_name);
  // A WAV or Ogg file held in memory; none when it cannot be decoded.
  static std::shared_ptr<AudioClip> decode(std::string name, std::span<const std::uint8_t> file);
  // Interleaved signed 16-bit samples at any rate and channel count (a video's sound track).
  static std::shared_ptr<AudioClip> from_samples(std::string name, std::span<const std::int16_t> samples,
                                                 int rate, int channels);
  // Forgets cached clips that nothing else holds (the release of assets no longer in use).
  static void release_unused();

  // Made by the functions above only.
  AudioClip(Key, std::string name, Mix_Chunk* chunk, std::vector<std::uint8_t> samples = {});
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::string& name() const { return name_; }
  // Seconds of sound; 0 when the mixer could not open.
  double length() const { return length_; }
  // The mixer's copy; null when the mixer could not open. Only the voices use it.
  Mix_Chunk* chunk() const { return chunk_; }

 private:
  std::string name_;
  Mix_Chunk* chunk_ = nullptr;
  std::vector<std::uint8_t> samples_;  // owned here when the chunk points into it
  double length_ = 0;
};

}  // namespace zub
