/*
 * Works out attribute totals and rescales fighters for a versus match. scale_online runs the
 * online chain: sum the attributes, derive bounds, draw a target, turn it into a factor, draw
 * weights around that factor and spread the target with them. The order of the random draws is
 * part of the result, since reordering them changes what a given random sequence yields.
 */
#include "versus/opponent_scaling.h"

#include <algorithm>

#include "fighter/attribute_labels.h"
#include "fighter/fighter_stats.h"
#include "platform/random.h"

namespace zub {
namespace {

float sum(const FighterStats& r) { return r.Health + r.Power + r.Stamina + r.Speed + r.Defense; }

}  // namespace

float boosted_total(const FighterStats& record, float percent) {
  const float s = total_strength(record);
  return s + s * percent / 100;
}

void scale_attributes(FighterStats& r, float factor) {
  r.Health *= factor;
  r.Power *= factor;
  r.Speed *= factor;
  r.Stamina *= factor;
  r.Defense *= factor;
}

OnlineBounds online_bounds(float s, int league_class, int event) {
  const float e = static_cast<float>(event);
  const float level = static_cast<float>(league_class + 1) * kClassStep + kClassBase;
  OnlineBounds b;
  // For s 2000, class 1 and event 2 the level is 2400, so upper is 2000 + 400 / 2.5 * 2 / 3, about
  // 2106.7, and lower is 250 less, about 1856.7.
  b.upper = s + (level - s) / 2.5f * e / 3;
  b.lower = event == 0 ? b.upper : b.upper + (s / -7) * 1.75f / e;
  if (league_class == -1) b.lower = kUnplacedLowerBound;
  return b;
}

OnlineWeights draw_online_weights(float f, Random& random) {
  OnlineWeights w;
  w.health = random.range(f - f / 6, f + f / 2.5f);
  w.stamina = random.range(f - f / 6, f + f / 6);
  w.power = random.range(f - f / 6, f + f / 2.5f);
  w.defense = random.range(f - f / 1.5f, f - f / 2.5f);
  w.speed = random.range(f - f / 6, f + f / 6);
  return w;
}

void spread_online(FighterStats& r, float target, const OnlineWeights& weights) {
  const float s = sum(r);
  if (s <= 0) return;
  const float f = target / s;
  float* values[] = {&r.Health, &r.Stamina, &r.Power, &r.Defense, &r.Speed};
  float drawn[] = {weights.health, weights.stamina, weights.power, weights.defense, weights.speed};
  const float mean_drawn = (drawn[0] + drawn[1] + drawn[2] + drawn[3] + drawn[4]) / 5;
  // Rescales the drawn weights so that their mean becomes f: with f 1.2 and a mean of 1.5, m is
  // 0.8.
  const float m = mean_drawn != 0 ? f / mean_drawn : 1;
  // The cap pass: an attribute the weight would lift over the cap is held at it, with a heavy weight.
  constexpr float kCappedWeight = 20;
  float capped[5];
  for (int i = 0; i < 5; ++i) {
    capped[i] = drawn[i];
    if (m * drawn[i] * *values[i] > kAttributeCap) {
      *values[i] = kAttributeCap;
      capped[i] = kCappedWeight;
    }
  }
  const float mean_capped = (capped[0] + capped[1] + capped[2] + capped[3] + capped[4]) / 5;
  const float w = mean_capped != 0 ? f / mean_capped : 1;
  // The scale pass, Health, Speed, Power, Stamina, Defense, with the drawn weights: the capped ones
  // weigh only in the mean. Defence takes at least the factor itself.
  constexpr int kDefense = 3;
  for (int i : {0, 4, 2, 1, 3}) {
    // An attribute lifted to the cap from below had m * drawn above 1, so it fails this test at
    // the cap value and stays there.
    if (!(m * drawn[i] * *values[i] < kAttributeCap)) continue;
    *values[i] = i == kDefense ? std::max(w, f) * *values[i] : w * drawn[i] * *values[i];
  }
  // The floor comes last, so the sum can end above the target.
  for (float* v : values) *v = std::max(*v, kOnlineFloor);
}

float scale_online(FighterStats& r, int league_class, int event, Random& random) {
  const float s = sum(r);
  const OnlineBounds b = online_bounds(s, league_class, event);
  // The bounds can be reversed: class -1, event 0 and a template total of 300 give lower 400 and
  // upper 300, hence min and max. That draw is then clamped up to 500.
  const float target = std::clamp(random.range(std::min(b.lower, b.upper), std::max(b.lower, b.upper)),
                                  kOnlineLeast, kOnlineMost);
  if (s > 0) spread_online(r, target, draw_online_weights(target / s, random));
  return b.lower;
}

}  // namespace zub
