#include "checks.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "loudness.h"

namespace zub::bake::sound {
namespace {

// The 99.9th percentile of the size of the first (order 1) or second (order 2) difference of channel
// c: the largest change that the wave makes again and again, which a click at the join must not exceed.
double typical_change(const Wave& w, int c, int order) {
  std::vector<double> sizes;
  auto at = [&](std::size_t i) { return static_cast<double>(w.samples[i * w.channels + c]); };
  for (std::size_t i = 2; i < w.frames(); ++i)
    sizes.push_back(std::abs(order == 1 ? at(i) - at(i - 1) : at(i) - 2 * at(i - 1) + at(i - 2)));
  if (sizes.empty()) return 0.0;
  auto nth = sizes.begin() + static_cast<std::ptrdiff_t>(static_cast<double>(sizes.size() - 1) * 0.999);
  std::nth_element(sizes.begin(), nth, sizes.end());
  return *nth;
}

}  // namespace

Measurement measure(const Wave& wave, bool loop) {
  Measurement m;
  m.seconds = wave.seconds();
  const float p = peak(wave);
  m.peak_db = p > 0 ? 20.0 * std::log10(p) : -100.0;
  for (float s : wave.samples) m.full_scale += std::abs(s) >= 0.999f;
  m.rms_db = rms_db(wave);
  m.loudness_db = loudness_db(wave);
  m.loop = loop;
  const std::size_t n = wave.frames();
  if (loop && n > 4) {
    for (int c = 0; c < wave.channels; ++c) {
      auto at = [&](std::size_t i) { return static_cast<double>(wave.samples[(i % n) * wave.channels + c]); };
      // The join as the player hears it: last, first, then second sample of the next pass.
      const double step = std::abs(at(n) - at(n - 1));
      const double bend = std::abs((at(n + 1) - at(n)) - (at(n - 1) - at(n - 2)));
      const double floor = 1e-4;  // changes this small are inaudible whatever the wave's own
      m.join_step = std::max(m.join_step, step / std::max(typical_change(wave, c, 1), floor));
      m.join_bend = std::max(m.join_bend, bend / std::max(typical_change(wave, c, 2), floor));
    }
  }
  return m;
}

std::vector<std::string> check_each(const std::vector<Measurement>& files, const Rules& rules) {
  std::vector<std::string> problems;
  for (const Measurement& m : files) {
    auto say = [&](const std::string& what) {
      problems.push_back(fmt::format("{}: {}: {}", m.where, m.asset, what));
    };
    if (m.full_scale > rules.most_full_scale) say(fmt::format("{} samples at full scale", m.full_scale));
    if (m.rms_db < rules.silence_floor_db) say(fmt::format("silent (RMS {:.1f} dB)", m.rms_db));
    if (m.loop && (m.join_step > rules.join_limit || m.join_bend > rules.join_limit))
      say(fmt::format("the loop clicks at its join (step {:.1f}, bend {:.1f} typical changes)", m.join_step,
                      m.join_bend));
  }
  return problems;
}

std::vector<std::string> check_family(const std::vector<Measurement>& files, double target_db,
                                      double tolerance_db) {
  std::vector<std::string> problems;
  for (const Measurement& m : files)
    if (std::abs(m.loudness_db - target_db) > tolerance_db)
      problems.push_back(fmt::format("{}: {}: loudness {:.1f} dB, the family's is {:.1f} +- {:.1f}", m.where,
                                     m.asset, m.loudness_db, target_db, tolerance_db));
  return problems;
}

}  // namespace zub::bake::sound
