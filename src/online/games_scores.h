#pragma once
// What the games service is told: which achievements the saved progress has earned, and the two
// leaderboard scores of the online record.
#include <array>
#include <cstdint>

namespace zub {

inline constexpr int kAchievementCount = 15;

// The achievements earned now, by their place in the list of ids.
std::array<bool, kAchievementCount> earned_achievements();

struct OnlineScores {
  std::int64_t wins = 0;       // leaderboard 1
  std::int64_t weighted = 0;   // leaderboard 2, first report
  std::int64_t per_event = 0;  // leaderboard 2, second report
};
// Wins w, losses l, the event difficulty c and the events started s (0 counting as 1): the win rate
// p = w / (w + l) in whole percent, r = c / s, and the scores ((w p) / 2) r and r w 25, in 64 bits.
OnlineScores online_scores(std::int64_t wins, std::int64_t losses, std::int64_t difficulty,
                           std::int64_t started);

}  // namespace zub
