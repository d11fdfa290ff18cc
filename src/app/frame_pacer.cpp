/*
 * Advances a due time in fixed steps on a steady clock; callers ask frames_due() and sleep for
 * until_next() when it gives 0.
 */
#include "app/frame_pacer.h"

#include "platform/scene/engine.h"

namespace zub {

namespace {
constexpr auto frame =
    std::chrono::duration_cast<FramePacer::Clock::duration>(std::chrono::duration<double>(frame_seconds));
}

int FramePacer::frames_due(int max_catch_up) {
  const auto now = Clock::now();
  int due = 0;
  // After a stall of 20 frames the default cap returns 8 and the rest are dropped.
  while (next_ <= now && due < max_catch_up) {
    next_ += frame;
    ++due;
  }
  if (next_ <= now) next_ = now + frame;  // too far behind: drop the backlog rather than race
  return due;
}

FramePacer::Clock::duration FramePacer::until_next() const {
  const auto now = Clock::now();
  return next_ > now ? next_ - now : Clock::duration::zero();
}

}  // namespace zub
