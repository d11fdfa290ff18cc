#pragma once
// The five-minute round clock, without the scene: it runs faster than real time, drops to real time
// for the last ten seconds of the round, and says when the round is over. Times are clock seconds
// unless named otherwise.
#include <string>

namespace zub {

constexpr float kRoundSpeed = 2.5f;      // clock seconds per second of game time
constexpr float kLastSeconds = 10;       // the closing stretch, run at real speed with the tapping
constexpr float kRolloverBelow = 0.49f;  // a minute ends when its seconds fall below this
constexpr float kNearEndBelow = 9.49f;   // under this, in the last minute, no grappling starts
constexpr int kRoundMinutes = 5;

// What one frame of the clock brought.
struct ClockTick {
  bool last_seconds_began = false;  // the tapping starts (once per round)
  bool round_over = false;
};

struct RoundClock {
  float SpeedTime = kRoundSpeed;  // clock seconds per second of game time; 1 in the last seconds
  float timer = 0;                // seconds left in the current minute
  int TimeInt = kRoundMinutes;    // the minute digit; -1 once the round has run out
  int oldtime = 0;                // the whole seconds last shown
  bool PlaySoundOnce = false;     // the last seconds of this round have begun
  bool near_end = false;          // the last minute is under kNearEndBelow seconds
  std::string text = "5:00";      // what the clock shows

  // Runs the clock for frame_seconds of game time.
  ClockTick advance(float frame_seconds);
  // A fresh round: five minutes at the round speed.
  void start_round();
};

// "M:SS" for a minute digit and its seconds rounded; sixty seconds read as the next full minute.
std::string clock_text(int minutes, float seconds);

}  // namespace zub
