#pragma once
// Second-order filters (the usual biquad forms) and the one seeded noise source of the synthesiser.
#include <cstdint>
#include <random>

namespace zub::bake::sound {

class Biquad {
 public:
  static Biquad lowpass(double hz, double q = 0.707);
  static Biquad highpass(double hz, double q = 0.707);
  static Biquad bandpass(double hz, double q);
  // Raises (or cuts) frequencies above hz by db, as a shelf.
  static Biquad high_shelf(double hz, double db);

  // Takes another filter's coefficients and keeps this one's state, for a sweep without clicks.
  void retune(const Biquad& other) {
    b0_ = other.b0_, b1_ = other.b1_, b2_ = other.b2_, a1_ = other.a1_, a2_ = other.a2_;
  }

  float process(float x) {
    const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return static_cast<float>(y);
  }

 private:
  Biquad(double b0, double b1, double b2, double a0, double a1, double a2);
  double b0_, b1_, b2_, a1_, a2_;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// White noise in [-1, 1], the same for the same seed.
class Noise {
 public:
  explicit Noise(std::uint64_t seed) : engine_(seed) {}
  float next() { return dist_(engine_); }
  // Uniform in [0, 1).
  float unit() { return unit_(engine_); }

 private:
  std::mt19937_64 engine_;
  std::uniform_real_distribution<float> dist_{-1.0f, 1.0f};
  std::uniform_real_distribution<float> unit_{0.0f, 1.0f};
};

// A seed from a name, so that each sound and variant has its own stable noise.
std::uint64_t seed_of(const char* text, std::uint64_t salt);

}  // namespace zub::bake::sound
