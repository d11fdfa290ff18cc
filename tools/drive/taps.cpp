#include "drive/taps.h"

#include "drive/driver.h"
#include "platform/input/input.h"

namespace zub::drive {
namespace {

// Fingers of the driver's own taps, clear of the ids a script gives.
struct TapFingers {
  int next = 2'000'000;
};

}  // namespace

void tap(Driver& driver, glm::vec2 pixel) {
  const glm::vec2 at = pixel / glm::vec2(input().screen_size());
  const int id = driver.state<TapFingers>().next++;
  input().inject_finger(id, FingerEvent::Kind::down, at);
  input().inject_finger(id, FingerEvent::Kind::up, at);
  driver.run_frames(2);
}

void tap_centre(Driver& driver, const Rect& r) { tap(driver, {r.x + r.w * 0.5f, r.y + r.h * 0.5f}); }

}  // namespace zub::drive
