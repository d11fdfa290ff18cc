#pragma once
// The scripted players of the driver: four ways of fighting by touch, each reacting to what it saw
// a reaction time ago. masher walks in and taps punches; boxer keeps his range, throws combinations,
// blocks, slips and fires his specials; grappler walks in to clinch, take down and submit; turtle
// keeps away and covers up.
#include <cstdint>
#include <optional>
#include <string_view>

#include "drive/bot_hands.h"
#include "drive/bot_sight.h"
#include "platform/random.h"

namespace zub::drive {

enum class BotKind { off, masher, boxer, grappler, turtle };
std::optional<BotKind> bot_kind(std::string_view word);

class BotPlayer {
 public:
  BotPlayer(BotKind kind, std::uint64_t seed) : kind_(kind), random_(seed) {}
  BotKind kind() const { return kind_; }
  // One frame: what it saw, and the hands to act with.
  void frame(const BotSight& seen, BotHands& hands);

 private:
  bool grapple_contests(const BotSight& s, BotHands& hands);
  void masher(const BotSight& s, BotHands& hands);
  void boxer(const BotSight& s, BotHands& hands);
  void grappler(const BotSight& s, BotHands& hands);
  void turtle(const BotSight& s, BotHands& hands);
  // Shared moves: walk toward a distance, cover up for a while, slip, throw a punch of a mix.
  void walk_to(const BotSight& s, BotHands& hands, float near, float far);
  bool defend(const BotSight& s, BotHands& hands, int block_share);
  Punch mix();
  bool press_special(const BotSight& s, BotHands& hands, bool grappling);
  bool chance(int percent) { return random_.range(0, 100) < percent; }

  BotKind kind_;
  Random random_;
  int guard_frames_ = 0;    // the guard stays up this long
  int slip_frames_ = 0;     // after a slip, no punch for this long
  int rest_frames_ = 0;     // until the next combination
  int combo_left_ = 0;      // punches left in the combination
  int circle_frames_ = 0;   // a sidestep under way
  float circle_side_ = 1;   // its direction
  int patience_ = 0;        // frames since the last sidestep
  int special_wait_ = 0;    // after a special button, a while before the next (it may not take)
  int covered_frames_ = 0;  // the boxer's guard has been up this long without an answer
  int counter_frames_ = 0;  // the boxer answers, guard down, for this long
};

}  // namespace zub::drive
