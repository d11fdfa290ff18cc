#pragma once
// How a challenge or tournament opponent is matched to the player: his five attributes are multiplied
// so that his total is the player's (with the permanent boost), then grow by the ladder step or the
// tournament round. The versus screen shows these numbers and the fight builds the opponent from them.
namespace zub {

inline constexpr float kChallengeStepGrowth = 0.05f;   // a ladder step
inline constexpr float kTournamentRoundGrowth = 0.1f;  // a round, before the draw
inline constexpr int kTournamentDraws = 10;            // the draw: 0 to 9 hundredths more a round

// A factor that leaves a record without strength as it is.
constexpr float matched_strength(float player_strength, float record_sum) {
  return record_sum > 0 ? player_strength / record_sum : 1;
}

constexpr float challenge_factor(float player_strength, float record_sum, int stage) {
  return matched_strength(player_strength, record_sum) *
         (static_cast<float>(stage) * kChallengeStepGrowth + 1);
}

// `draw` counts hundredths: draw 5 in round 3 grows the opponent by (0.1 + 0.05) × 3.
constexpr float tournament_factor(float player_strength, float record_sum, int round, int draw) {
  return matched_strength(player_strength, record_sum) *
         ((kTournamentRoundGrowth + static_cast<float>(draw) / 100) * static_cast<float>(round) + 1);
}

}  // namespace zub
