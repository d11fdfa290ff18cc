#pragma once
// Keeps the game on its 60 frames a second of real time, whatever the picture rate: a slow machine
// runs several frames per picture and a fast one waits.
#include <chrono>

namespace zub {

class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;
  // How many frames are due now (at most max_catch_up, so a long stall does not run away), and how long
  // to sleep when none is.
  int frames_due(int max_catch_up = 8);
  Clock::duration until_next() const;

 private:
  Clock::time_point next_ = Clock::now();
};

}  // namespace zub
