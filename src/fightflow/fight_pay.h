#pragma once
// What a fight pays: the silver of every fight, from both fighters' strengths and the player's landed
// blows, and the gold of a finished challenge ladder or tournament, from the player's strength.
// Strengths are total strengths (the five attributes summed, boosts included).
namespace zub {

// Silver: half of (the opponent's strength against the player's, times 350, plus 200, plus 3 a landed
// kick and 10 a landed punch); a fifth of that after a loss, and half again in a quick fight.
constexpr float kSilverStrengthFactor = 350;
constexpr float kSilverBase = 200;
constexpr float kSilverPerKick = 3;
constexpr float kSilverPerPunch = 10;
constexpr float kSilverShare = 0.5f;
constexpr float kSilverLossDivisor = 5;
constexpr float kSilverQuickFightShare = 0.5f;

struct SilverFight {
  float player_strength = 0;
  float opponent_strength = 0;
  int kicks = 0;    // the player's landed kicks
  int punches = 0;  // the player's landed punches
  bool lost = false;
  bool quick_fight = false;
};
// The silver points of a fight, unrounded: the wallet takes them truncated, the board shows them rounded.
float silver_points(const SilverFight& fight);

// Ladder gold: a table of kGoldEntries entries, the first kGoldFirst and each kGoldStep more than the
// one before, indexed by the player's strength over kGoldStrengthPerEntry (toward zero). A strength past
// the table pays its last entry. A tournament pays half, rounded down.
constexpr int kGoldEntries = 40;
constexpr int kGoldFirst = 100;
constexpr int kGoldStep = 25;
constexpr float kGoldStrengthPerEntry = 384.6154f;

int gold_index(float player_strength);
int ladder_gold(float player_strength, bool tournament);

}  // namespace zub
