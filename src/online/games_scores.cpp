/*
 * Turns saved progress into achievement flags and the online record into leaderboard scores.
 * earned_achievements reads the career files and the protected preferences, while online_scores
 * works from its arguments alone.
 */
#include "online/games_scores.h"

#include "fighter/store_keys.h"
#include "platform/storage/stores.h"

namespace zub {
namespace {

constexpr int kStageSteps[] = {50, 100, 130};
constexpr int kWinSteps[] = {10, 25, 50};
constexpr std::int64_t kPerEventFactor = 25;

}  // namespace

std::array<bool, kAchievementCount> earned_achievements() {
  std::array<bool, kAchievementCount> earned{};
  // The running index fixes each place: 0 to 5 for the stage steps of the two fighters, 6 to 11
  // for the flags, 12 to 14 for the wins. A new step or flag needs a larger kAchievementCount, or
  // the index runs past the array.
  std::size_t i = 0;
  for (auto fighter : {files::My_LW_Fighter, files::My_MW_Fighter}) {
    const std::string stage = tag_path(files::career(fighter), tags::CareerStage);
    for (int step : kStageSteps) earned[i++] = saves().exists(stage) && saves().load_int(stage) >= step;
  }
  for (auto flag :
       {keys::Complete_Tournamnet_LW, keys::Complete_Tournamnet_MW, keys::Complete_Tournamnet_Rumble,
        keys::Complete_LW_Challenge, keys::Complete_MW_Challenge, keys::Complete_Rumble_Challenge})
    earned[i++] = protected_prefs().get_int(flag) == 1;
  for (int step : kWinSteps) earned[i++] = protected_prefs().get_int(keys::MultiplayerWins) >= step;
  return earned;
}

OnlineScores online_scores(std::int64_t wins, std::int64_t losses, std::int64_t difficulty,
                           std::int64_t started) {
  // Whole division: 5 over 2 gives 2, and a difficulty below the number of events started gives 0
  // and makes both scores 0.
  const std::int64_t r = (difficulty == 0 ? 1 : difficulty) / (started == 0 ? 1 : started);
  const std::int64_t fights = wins + losses;
  const std::int64_t p = fights > 0 ? static_cast<std::int64_t>(static_cast<float>(wins) / fights * 100) : 0;
  // With 30 wins, 10 losses, difficulty 6 and 2 events started, r is 3 and p is 75, so the scores
  // are 30 * 75 / 2 * 3 = 3375 and 3 * 30 * 25 = 2250.
  return {wins, (wins * p) / 2 * r, r * wins * kPerEventFactor};
}

}  // namespace zub
