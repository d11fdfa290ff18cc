#pragma once
// The download panel's bar shows activity, not progress: each interval fills it from empty at a
// speed that leaves it part-filled when a new interval of random length begins.
#include "platform/random.h"

namespace zub {

struct ActivityBar {
  static constexpr float kFirstSpeed = 4;       // the first interval fills the bar in a quarter second
  static constexpr float kBaseSeconds = 0.25f;  // every interval lasts this long at least...
  static constexpr int kExtraMinMs = 250, kExtraMaxMs = 1750;  // ...plus a draw of these milliseconds

  float timer = 0;  // seconds into the current interval
  float extra = 0;  // seconds that the current interval lasts beyond the base
  float speed = kFirstSpeed;
  float fill = 0;  // 0 to 1

  // Advances by one frame's seconds; draws the next interval's length from the random source.
  void step(float dt, Random& random);
};

}  // namespace zub
