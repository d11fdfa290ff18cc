/*
 * Turns a seed into a repeatable stream of numbers. The draws all advance the same two state
 * words, so an added or reordered draw changes what later callers get.
 */
#include "platform/random.h"

namespace zub {
namespace {

std::uint64_t splitmix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

}  // namespace

void Random::reseed(std::uint64_t seed) {
  // Each call moves seed on, and splitmix is one-to-one, so the words differ and cannot both be
  // zero, a state next() would never leave.
  state_[0] = splitmix(seed);
  state_[1] = splitmix(seed);
}

// xorshift128+: fast, and its state is two words that a hash can take.
std::uint64_t Random::next() {
  std::uint64_t s1 = state_[0];
  const std::uint64_t s0 = state_[1];
  state_[0] = s0;
  s1 ^= s1 << 23;
  state_[1] = s1 ^ s0 ^ (s1 >> 17) ^ (s0 >> 26);
  return state_[1] + s0;
}

int Random::range(int low, int high_exclusive) {
  if (high_exclusive <= low) return low;
  // Widened first, as high - low can overflow an int.
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(high_exclusive) - low);
  return static_cast<int>(low + static_cast<std::int64_t>(next() % span));
}

float Random::value() { return static_cast<float>(next() >> 40) / static_cast<float>(1ull << 24); }

float Random::range(float low, float high) { return low + (high - low) * value(); }

Random& random() {
  static Random instance;
  return instance;
}

}  // namespace zub
