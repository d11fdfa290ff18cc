#pragma once
// The numbers of a versus screen: player 1 is shown with his permanent boost, and that total is what a
// challenge or tournament opponent is matched to; an online opponent gets a strength drawn from the
// player's league class and the chosen event, spread over the five attributes with random weights.
// A quick-fight opponent keeps his own.
#include "fighter/fighter_stats.h"
#include "fighter/ladder_factors.h"

namespace zub {

class Random;

// The sum of the five attributes raised by `percent` per cent.
float boosted_total(const FighterStats& record, float percent);

// Multiplies each of the five attributes by `factor`.
void scale_attributes(FighterStats& record, float factor);

// The range of an online opponent's strength for his template's total, the league class and the event
// index. The top climbs from the template's total toward the class level by event / 7.5 of the gap; the
// range narrows as the event grows. Event 0 has no range: both bounds are the top. Class -1 (never
// placed) has the floor kUnplacedLowerBound.
struct OnlineBounds {
  float lower = 0;
  float upper = 0;
};
inline constexpr float kClassStep = 950;
inline constexpr float kClassBase = 500;
inline constexpr float kUnplacedLowerBound = 400;
OnlineBounds online_bounds(float template_total, int league_class, int event);

// The online target lies in these.
inline constexpr float kOnlineLeast = 500;
inline constexpr float kOnlineMost = 10000;
inline constexpr float kOnlineFloor = 100;  // no attribute below

// The five weights drawn around the factor, in draw order.
struct OnlineWeights {
  float health = 1, stamina = 1, power = 1, defense = 1, speed = 1;
};
OnlineWeights draw_online_weights(float factor, Random& random);

// Spreads `target` over the five attributes of `record` with the weights: the cap pass holds any
// attribute that the weight would take over the cap, the scale pass brings the rest to the target's
// factor, the floor keeps each at least kOnlineFloor.
void spread_online(FighterStats& record, float target, const OnlineWeights& weights);

// The whole online scaling: draws the target in the bounds, clamps it, draws the weights and spreads.
// Returns the lower bound used.
float scale_online(FighterStats& record, int league_class, int event, Random& random);

}  // namespace zub
