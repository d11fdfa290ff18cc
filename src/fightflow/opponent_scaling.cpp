/*
 * Scales a fighter's record so that its attributes add up to a target while keeping their
 * proportions. The game mode picks the target or factor; other modes leave the online attributes
 * or the record as they are.
 */
#include "fightflow/opponent_scaling.h"

#include "fighter/fighter_stats.h"

namespace zub {
Attributes attributes_of(const FighterStats& r) { return {r.Health, r.Stamina, r.Power, r.Defense, r.Speed}; }

float career_target(int c) {
  // The division is on integers, so the target jumps at every fifth stage: stage 3 gives 0.6 * 96
  // + 420 = 477.6, stage 4 gives 4.8 * 96 + 420 = 880.8.
  return (static_cast<float>(c) * 0.2f + static_cast<float>(((c + 1) / 5) * 4)) * 96 + 420;
}
float career_multiplicator(int c) { return (c + 1) % 10 == 0 ? kMilestoneMultiplicator : 1; }

ScaledOpponent scale_opponent(const Attributes& record, const OpponentSetup& s) {
  ScaledOpponent out{s.online ? s.online_attributes : record, 1};
  float sum = record.sum();
  // Guards the divisions by sum below.
  if (sum <= 0) return out;
  std::string_view m = s.game_mode;
  if (m == "Career") {
    out.attributes = record.scaled(career_target(s.career_stage) / sum);
    out.OverallMultiplicator = career_multiplicator(s.career_stage);
  }
  if (m == "LW_Challenge" || m == "MW_Challenge" || m == "HW_Challenge" || m == "Rumble_Challenge")
    out.attributes = record.scaled(challenge_factor(s.player_strength, sum, s.challenge_stage));
  if (m == "LW_Tournament" || m == "MW_Tournament" || m == "HW_Tournament" || m == "Rumble_Tournament")
    out.attributes =
        record.scaled(tournament_factor(s.player_strength, sum, s.tournament_round, s.tournament_strength));
  return out;
}

std::optional<OnlineLevel> online_level(int n) {
  static constexpr OnlineLevel levels[] = {
      {3, 3, 6, 2, 80, 50, 1000}, {2, 3, 6, 2, 90, 50, 76},  {3, 3, 6, 2, 100, 50, 76},
      {3, 4, 6, 2, 100, 50, 76},  {5, 5, 6, 3, 100, 25, 76}, {5, 5, 7, 3, 100, 25, 76},
      {6, 6, 7, 3, 100, 25, 76},  {5, 6, 8, 4, 100, 25, 76}, {6, 6, 9, 4, 100, 25, 76},
      {6, 7, 10, 5, 100, 25, 76},
  };
  // Levels count from 1 and the table from 0.
  if (n < 1 || n > 10) return std::nullopt;
  return levels[n - 1];
}

}  // namespace zub
