#pragma once
// A rendered sound: interleaved float samples at one rate, nominally within [-1, 1].
#include <cstddef>
#include <vector>

namespace zub::bake::sound {

inline constexpr int kRate = 44100;  // every baked sound and piece of music, in Hz

struct Wave {
  int rate = kRate;            // samples per second per channel
  int channels = 1;            // 1 (effects, voices) or 2 (music)
  std::vector<float> samples;  // interleaved; frames() * channels values

  std::size_t frames() const { return samples.size() / static_cast<std::size_t>(channels); }
  double seconds() const { return static_cast<double>(frames()) / rate; }
};

// Largest absolute sample.
float peak(const Wave& wave);
// Multiplies every sample by a gain given in decibels.
void apply_gain_db(Wave& wave, float db);
// Fades the last seconds out linearly, so that a cut tail ends at zero.
void fade_out(Wave& wave, float seconds);

}  // namespace zub::bake::sound
