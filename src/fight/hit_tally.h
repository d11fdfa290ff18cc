#pragma once
// A fighter's blow counts for one fight: what the round points, the computer opponent and the results
// board read. The striker's component owns them; the victim's life model counts into them.
namespace zub {

struct HitTally {
  int RoundHits = 0;     // unblocked blows landed this round
  int TotalBlocks = 0;   // blows this fighter took on the guard
  int TotalKicks = 0;    // unblocked kicks and specials landed (attack id 13 or above)
  int TotalPunches = 0;  // unblocked basic punches landed
  int TotalPunchesStarted = 0;
  int TotalKicksStarted = 0;
};

}  // namespace zub
