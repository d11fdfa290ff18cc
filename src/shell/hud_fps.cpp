/*
 * Measures the picture rate and writes it to the Text of its own object. Update collects instant
 * rates and averages them when the interval ends, while the tick routine raises TestB, which
 * Update clears once it has written the number.
 */
#include "shell/hud_fps.h"

#include <fmt/format.h>

#include "platform/scene/object.h"
#include "platform/ui/text.h"

namespace zub {

glm::vec4 fps_color(float rate) {
  if (rate < 10) return {1, 0, 0, 1};
  if (rate < 30) return {1, 0.92156863f, 0.015686275f, 1};
  return {0, 1, 0, 1};
}

void HUDFPS::Start() {
  TextCopmponent = object().get<Text>();
  timeleft = updateInterval;
  start_routine(tick());
}

Routine HUDFPS::tick() {
  for (;;) {
    co_await real_seconds(1);
    TestB = true;
  }
}

void HUDFPS::Update() {
  // The rate of pictures on the wall clock: the game's own frames are always 1/60 s.
  const double now = clock();
  // last_ starts at -1, so the first update gets 0 and only records the time; the check below also
  // keeps 1 / dt from dividing by zero.
  const double dt = last_ < 0 ? 0 : now - last_;
  last_ = now;
  if (dt <= 0) return;
  timeleft -= static_cast<float>(dt);
  accum += static_cast<float>(1 / dt);
  ++frames;
  if (timeleft > 0) return;
  // This is the mean of the instant rates, not frames over time: frames of 10 ms and 30 ms give
  // (100 + 33.3) / 2 = 66.7, not 50.
  const float rate = accum / static_cast<float>(frames);
  if (TextCopmponent) {
    if (TestB) {
      TextCopmponent->text = fmt::format("{:.2f} FPS", rate);
      TestB = false;
    }
    // The colour follows each interval, even when TestB holds the number back.
    TextCopmponent->color = fps_color(rate);
  }
  timeleft = updateInterval;
  accum = 0;
  frames = 0;
}

}  // namespace zub
