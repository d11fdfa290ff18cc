/*
 * Resumes a coroutine once its wait is over and logs an exception thrown during that resume
 * instead of passing it on.
 */
#include "platform/scene/routine.h"

#include "platform/log.h"

namespace zub {

bool Routine::step(const FrameClock& clock) {
  if (done()) return true;
  auto& promise = handle_.promise();
  if (promise.waiting) {
    if (promise.suspended_frame == clock.frame) return false;
    if (!promise.waiting(clock)) return false;
    // Cleared before resuming, because the resumed code may store its next wait here.
    promise.waiting = nullptr;
  }
  handle_.resume();
  if (promise.error) {
    try {
      std::rethrow_exception(std::exchange(promise.error, nullptr));
    } catch (const std::exception& e) {
      log::error("a routine failed: {}", e.what());
    } catch (...) {
      log::error("a routine failed");
    }
  }
  return done();
}

}  // namespace zub
