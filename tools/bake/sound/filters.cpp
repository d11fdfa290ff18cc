/*
 * Computes biquad coefficients for each filter shape and hashes names into noise seeds. The
 * factories share one frequency conversion and hand raw coefficients to the private constructor,
 * which normalises them for process.
 */
#include "filters.h"

#include <cmath>
#include <numbers>

#include "wave.h"

namespace zub::bake::sound {
namespace {

// Angle per sample. Capping at 0.45 of the sample rate stays below the limit of half the rate,
// where the sine reaches zero and the filters degenerate.
double omega(double hz) { return 2.0 * std::numbers::pi * std::min(hz, 0.45 * kRate) / kRate; }

}  // namespace

// Dividing by a0 here spares process a division on every sample.
Biquad::Biquad(double b0, double b1, double b2, double a0, double a1, double a2)
    : b0_(b0 / a0), b1_(b1 / a0), b2_(b2 / a0), a1_(a1 / a0), a2_(a2 / a0) {}

Biquad Biquad::lowpass(double hz, double q) {
  const double w = omega(hz), c = std::cos(w), alpha = std::sin(w) / (2 * q);
  return {(1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha};
}

Biquad Biquad::highpass(double hz, double q) {
  const double w = omega(hz), c = std::cos(w), alpha = std::sin(w) / (2 * q);
  return {(1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha};
}

Biquad Biquad::bandpass(double hz, double q) {
  const double w = omega(hz), c = std::cos(w), alpha = std::sin(w) / (2 * q);
  return {alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha};
}

Biquad Biquad::high_shelf(double hz, double db) {
  // The square root of the shelf's gain: 4 dB gives about 1.26, whose square 1.585 is 4 dB.
  const double a = std::pow(10.0, db / 40.0), w = omega(hz), c = std::cos(w);
  const double alpha = std::sin(w) / 2 * std::sqrt(2.0), k = 2 * std::sqrt(a) * alpha;
  return {a * ((a + 1) + (a - 1) * c + k), -2 * a * ((a - 1) + (a + 1) * c), a * ((a + 1) + (a - 1) * c - k),
          (a + 1) - (a - 1) * c + k,       2 * ((a - 1) - (a + 1) * c),      (a + 1) - (a - 1) * c - k};
}

// FNV-1a over the bytes, with the salt mixed into the start value; salt 0 leaves that unchanged.
std::uint64_t seed_of(const char* text, std::uint64_t salt) {
  std::uint64_t h = 1469598103934665603ull ^ (salt * 0x9E3779B97F4A7C15ull);
  for (const char* p = text; *p; ++p) h = (h ^ static_cast<unsigned char>(*p)) * 1099511628211ull;
  return h;
}

}  // namespace zub::bake::sound
