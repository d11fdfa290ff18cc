/*
 * Measures a wave's level in two ways, by filtered and gated blocks or by a plain mean over the
 * samples. Both share one conversion to decibels, whose floor of -100 stands for silence.
 */
#include "loudness.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "filters.h"

namespace zub::bake::sound {
namespace {

double to_db(double mean_square) { return mean_square > 1e-10 ? 10.0 * std::log10(mean_square) : -100.0; }

}  // namespace

double loudness_db(const Wave& wave) {
  const std::size_t block = static_cast<std::size_t>(wave.rate / 10);
  // Rounded up, so a short last block counts: 10000 frames in blocks of 4800 make three, the last
  // divided by its own 400.
  std::vector<double> blocks((wave.frames() + block - 1) / block, 0.0);
  for (int c = 0; c < wave.channels; ++c) {
    Biquad head = Biquad::high_shelf(1500.0, 4.0);
    Biquad ear = Biquad::highpass(38.0, 0.5);
    for (std::size_t i = 0; i < wave.frames(); ++i) {
      const double y = ear.process(head.process(wave.samples[i * wave.channels + c]));
      // Channels add up and are not averaged, so the same signal on two channels reads 3 dB above
      // one.
      blocks[i / block] += y * y;
    }
  }
  for (std::size_t b = 0; b < blocks.size(); ++b) {
    const std::size_t n = std::min(block, wave.frames() - b * block);
    blocks[b] /= static_cast<double>(n);
  }
  auto gated_mean = [&](double floor_db) {
    double sum = 0.0;
    int count = 0;
    for (double ms : blocks)
      if (to_db(ms) > floor_db) sum += ms, ++count;
    return count ? sum / count : 0.0;
  };
  const double first = gated_mean(-70.0);
  if (first <= 0.0) return -100.0;
  // With a first mean of -20 dB, only blocks above -30 count.
  return to_db(gated_mean(to_db(first) - 10.0));
}

double rms_db(const Wave& wave) {
  double sum = 0.0;
  for (float s : wave.samples) sum += static_cast<double>(s) * s;
  return wave.samples.empty() ? -100.0 : to_db(sum / static_cast<double>(wave.samples.size()));
}

}  // namespace zub::bake::sound
