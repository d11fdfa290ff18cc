#include "level.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <vector>

#include "loudness.h"

namespace zub::bake::sound {
namespace {

void limit(Wave& wave) {
  const std::size_t n = wave.frames();
  const int ch = wave.channels;
  const std::size_t ahead = static_cast<std::size_t>(0.002 * wave.rate);
  std::vector<float> need(n, 1.0f);
  for (std::size_t i = 0; i < n; ++i) {
    float p = 0.0f;
    for (int c = 0; c < ch; ++c) p = std::max(p, std::abs(wave.samples[i * ch + c]));
    if (p > kCeiling) need[i] = kCeiling / p;
  }
  // The least gain needed anywhere within the look-ahead either side (a sliding minimum).
  std::vector<float> held(n);
  std::deque<std::size_t> window;
  for (std::size_t i = 0; i < n + ahead; ++i) {
    if (i < n) {
      while (!window.empty() && need[window.back()] >= need[i]) window.pop_back();
      window.push_back(i);
    }
    while (!window.empty() && window.front() + 2 * ahead < i) window.pop_front();
    if (i >= ahead) held[i - ahead] = need[window.front()];
  }
  // Let go slowly, so the gain does not pump on every cycle of a low tone.
  const float release = 1.0f - std::exp(-1.0f / (0.06f * static_cast<float>(wave.rate)));
  float g = 1.0f;
  for (std::size_t i = 0; i < n; ++i) {
    g = std::min(held[i], g + (1.0f - g) * release);
    held[i] = g;
  }
  // Averaging over less than the look-ahead keeps every gain at or under what its sample needs.
  const std::size_t half = ahead / 2;
  double sum = 0.0;
  std::vector<float> smooth(n);
  for (std::size_t i = 0; i < n + half; ++i) {
    if (i < n) sum += held[i];
    if (i >= 2 * half + 1) sum -= held[i - 2 * half - 1];
    if (i >= half) {
      const std::size_t at = i - half;
      const std::size_t lo = at >= half ? at - half : 0, hi = std::min(n - 1, at + half);
      smooth[at] = static_cast<float>(sum / static_cast<double>(hi - lo + 1));
    }
  }
  for (std::size_t i = 0; i < n; ++i)
    for (int c = 0; c < ch; ++c) wave.samples[i * ch + c] *= std::min(smooth[i], need[i]);
}

}  // namespace

void level_to(Wave& wave, double target_db) {
  // Limiting lowers the loudness of a sharp sound; a few passes make up most of it.
  for (int pass = 0; pass < 4; ++pass) {
    const double now = loudness_db(wave);
    if (now <= -99.0) return;
    apply_gain_db(wave, static_cast<float>(target_db - now));
    limit(wave);
  }
}

}  // namespace zub::bake::sound
