#pragma once
// The finale's small rules: the winner's celebration pose, the full-screen ad of every second fight,
// and which wins are celebrated big.
namespace zub {

// The winner's "EndingInt" from a draw of 99 to 103: at least 100 when the big poses are allowed
// (two in five draws give 100), else at least 102 (four in five give 102).
constexpr int kPoseDrawLow = 99;
constexpr int kPoseDrawHigh = 103;
constexpr int kBigPoseFloor = 100;
constexpr int kSmallPoseFloor = 102;
constexpr int kLoserPose = 201;
constexpr int winner_pose(int draw, bool big_poses) {
  const int floor = big_poses ? kBigPoseFloor : kSmallPoseFloor;
  return draw > floor ? draw : floor;
}

// Fights since the last ad, before this one; the ad shows when they reach two, and the count restarts.
constexpr int kFightsPerAd = 2;
struct AdStep {
  bool show = false;
  int stored = 0;  // the count to keep
};
constexpr AdStep ad_after_fight(int fights_since_ad) {
  const int n = fights_since_ad + 1;
  return n >= kFightsPerAd ? AdStep{true, 0} : AdStep{false, n};
}

// A career win is celebrated big at the milestone stages it reaches (the stored stage plus one); the
// last stage adds its own decoration.
enum class CareerCelebration { none, big, last_stage };
constexpr int kCareerLastStage = 130;
CareerCelebration career_celebration(int stage_reached);

// A ladder's final: the stage a win reaches (the stored stage plus one) is its last.
constexpr bool ladder_final(int stage_reached, int complete_stage) { return stage_reached >= complete_stage; }

}  // namespace zub
