/*
 * Moves the bar in a sawtooth, with the elapsed time of one interval setting the speed of the
 * next.
 */
#include "online/activity_bar.h"

#include <algorithm>

namespace zub {

void ActivityBar::step(float dt, Random& random) {
  timer += dt;
  fill = speed * timer;
  if (timer > extra + kBaseSeconds) {
    extra = random.range(kExtraMinMs, kExtraMaxMs) / 1000.0f;
    // With timer 1.0 and a draw of 500 ms the speed is 0.67, so the next 0.75 s end at half full.
    speed = 1 / (timer + extra);
    timer = 0;
  }
  fill = std::min(fill, 1.0f);
}

}  // namespace zub
