#pragma once
// The arithmetic of a training run: five passes of an exercise, each attribute's stage gain F drawn
// once, and collected as F + 1, then F three times, then F + 0.25.
#include <array>

namespace zub {

inline constexpr int kTrainingPasses = 5;
inline constexpr int kGainDraws = 420;           // a draw is a whole number from 0 to 419
inline constexpr float kTicketRunDivisor = 375;  // F = draw / 375 on a ticket run
inline constexpr float kRetryRunDivisor = 500;   // and draw / 500 on a retry after a video
inline constexpr float kFirstStageExtra = 1;
inline constexpr float kLastStageExtra = 0.25f;
inline constexpr float kFramePeriod = 0.05f;      // seconds an exercise picture stays up
inline constexpr int kMostTrainingFrames = 1000;  // Seq0 to Seq999

// The gain of one stage from a draw.
constexpr float stage_gain(int draw, bool retry) {
  return static_cast<float>(draw) / (retry ? kRetryRunDivisor : kTicketRunDivisor);
}

// What a run adds to an attribute in all (when no cap cuts it), and what its label shows.
constexpr float run_gain(float f) { return 5 * f + kFirstStageExtra + kLastStageExtra; }

// The five stages' gains, in the order they are added.
constexpr std::array<float, 5> stage_gains(float f) {
  return {f + kFirstStageExtra, f, f, f, f + kLastStageExtra};
}

}  // namespace zub
