#include "fightflow/round_clock.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

namespace zub {

std::string clock_text(int minutes, float seconds) {
  long whole = std::lround(std::max(seconds, 0.0f));
  if (whole >= 60) {
    minutes += static_cast<int>(whole / 60);
    whole %= 60;
  }
  return fmt::format("{}:{:02}", minutes, whole);
}

ClockTick RoundClock::advance(float frame_seconds) {
  ClockTick tick;
  timer -= frame_seconds * SpeedTime;
  if (TimeInt == 0 && timer < kLastSeconds && !PlaySoundOnce) {
    // The part of the frame past the mark already runs at real speed, so no frame, however long,
    // jumps over the last seconds and the round end that follows them.
    if (SpeedTime > 1) timer = kLastSeconds - (kLastSeconds - timer) / SpeedTime;
    SpeedTime = 1;
    PlaySoundOnce = true;
    tick.last_seconds_began = true;
  }
  if (timer < kNearEndBelow) {
    text = clock_text(TimeInt, timer);
    near_end = TimeInt <= 0;
  } else {
    near_end = false;
    int whole = static_cast<int>(timer);
    if (whole != oldtime) {
      text = clock_text(TimeInt, timer);
      oldtime = whole;
    }
  }
  if (timer < kRolloverBelow) {
    timer = 60;
    --TimeInt;
  }
  tick.round_over = TimeInt < 0 && PlaySoundOnce;
  return tick;
}

void RoundClock::start_round() {
  SpeedTime = kRoundSpeed;
  timer = 0;
  TimeInt = kRoundMinutes;
  PlaySoundOnce = false;
  near_end = false;
  text = clock_text(kRoundMinutes, 0);
}

}  // namespace zub
