#pragma once
// The one seeded random source of the game: the same seed and touches give the same game.
#include <cstdint>

namespace zub {

class Random {
 public:
  explicit Random(std::uint64_t seed = 1) { reseed(seed); }
  void reseed(std::uint64_t seed);
  std::uint64_t next();
  // A whole number from low to high - 1, as the game's "from 0 to 2999" draws mean it.
  int range(int low, int high_exclusive);
  // A float from low to high, both included.
  float range(float low, float high);
  float value();  // from 0 to 1
  std::uint64_t state() const { return state_[0] ^ state_[1]; }

 private:
  std::uint64_t state_[2]{};
};

// The game's source; the engine seeds it at start.
Random& random();

}  // namespace zub
