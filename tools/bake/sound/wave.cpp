/*
 * Measures a rendered sound's peak, and scales or fades its samples in place.
 */
#include "wave.h"

#include <algorithm>
#include <cmath>

namespace zub::bake::sound {

float peak(const Wave& wave) {
  float p = 0.0f;
  for (float s : wave.samples) p = std::max(p, std::abs(s));
  return p;
}

void apply_gain_db(Wave& wave, float db) {
  const float g = std::pow(10.0f, db / 20.0f);
  for (float& s : wave.samples) s *= g;
}

void fade_out(Wave& wave, float seconds) {
  // A fade longer than the sound covers all of it.
  const std::size_t n = std::min(wave.frames(), static_cast<std::size_t>(seconds * wave.rate));
  const std::size_t start = wave.frames() - n;
  for (std::size_t i = 0; i < n; ++i) {
    // Counting from i + 1 brings the last frame to exactly 0: four frames get 0.75, 0.5, 0.25 and
    // 0.
    const float g = 1.0f - static_cast<float>(i + 1) / static_cast<float>(n);
    for (int c = 0; c < wave.channels; ++c) wave.samples[(start + i) * wave.channels + c] *= g;
  }
}

}  // namespace zub::bake::sound
