#pragma once
// The chance roll of the fight's random events: a whole number r from 1000 to 99999, and a success
// when the percentage is above r / 1000. A percentage p from 1 to 100 thus succeeds with a
// probability of about (p - 1) / 99; 0 or 1 never does, above 99.999 always.
namespace zub {

constexpr int kRollLow = 1000;
constexpr int kRollHigh = 99999;

// Whether a roll of r succeeds at `percentage` per cent.
constexpr bool roll_succeeds(float percentage, int r) { return percentage > static_cast<float>(r) / 1000.0f; }

// Rolls once with the game's seeded source.
bool roll_chance(float percentage);

// A timer that rolls each time it passes its interval, and starts again after every roll.
struct ChanceTimer {
  float RandomRangePercentage = 0;  // per cent, per roll
  float Interval = 1;               // seconds between rolls
  float RandomTimer = 0;            // seconds since the last roll

  // Advances by frame_seconds; true when a roll was made and succeeded.
  bool advance(float frame_seconds);
};

}  // namespace zub
