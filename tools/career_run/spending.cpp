/*
 * Decides what to buy and raise from the numbers passed in, keeping no state and touching no
 * screen. The shop first chooses a kind of pack for gold and for silver, then turns a balance into
 * pack indices; the weakest attribute guides both the gold choice and the raising.
 */
#include "career_run/spending.h"

#include <algorithm>
#include <numeric>

#include "progression/ability_rules.h"
#include "progression/boosts.h"

namespace zub::career_run {
namespace {

// How much each attribute is worth against the others, in the order of Attribute.
constexpr Attributes kWeights = {1.2f, 1.2f, 0.8f, 1.0f, 1.0f};

}  // namespace

float total(const Attributes& a) { return std::accumulate(a.begin(), a.end(), 0.0f); }

// Compares value divided by weight: Health 60 / 1.2 = 50 comes before Stamina 45 / 0.8 = 56.25. A
// tie goes to the earlier attribute.
std::optional<Attribute> weakest(const Attributes& a, const Attributes& caps) {
  std::optional<Attribute> best;
  float lowest = 0;
  for (int i = 0; i < kAttributes; ++i) {
    if (a[i] >= caps[i]) continue;
    const float weighed = a[i] / kWeights[i];
    if (!best || weighed < lowest) best = static_cast<Attribute>(i), lowest = weighed;
  }
  return best;
}

// At a total of 250, a 2 per cent boost for 100 coins gives 0.05 a coin; 10 points for 100 at a
// factor of 0.4 give 0.04, so the boost wins. A tie goes to points.
GoldUse gold_use(const Attributes& a, const Attributes& caps, const Pack& points, const Pack& boost) {
  const std::optional<Attribute> next = weakest(a, caps);
  if (!next) return GoldUse::permanent_boosts;
  const float per_coin_points =
      static_cast<float>(points.units) / points.price * attribute_factor(a[static_cast<int>(*next)]);
  const float per_coin_boost = total(a) / 100 * boost.units / boost.price;
  return per_coin_boost > per_coin_points ? GoldUse::permanent_boosts : GoldUse::ability_points;
}

// Prices 100, 500, 1000 and a balance of 1700 give 2, 1, 0, 0. The price check keeps a free pack
// from looping forever.
std::vector<int> packs_for(int balance, std::span<const Pack> packs) {
  std::vector<int> order(packs.size());
  std::iota(order.begin(), order.end(), 0);
  std::sort(order.begin(), order.end(), [&](int l, int r) { return packs[l].price > packs[r].price; });
  std::vector<int> bought;
  for (int i : order) {
    while (packs[i].price > 0 && balance >= packs[i].price) {
      balance -= packs[i].price;
      bought.push_back(i);
    }
  }
  return bought;
}

SilverUse silver_use(int losses_here, bool fully_trained, int boosts_on_fighter, int boosts_in_wallet) {
  const bool wall = losses_here >= kHardWallLosses || fully_trained;
  return wall && boosts_on_fighter + boosts_in_wallet < kMostBoosts ? SilverUse::boosts : SilverUse::tickets;
}

int boosts_to_put_on(int losses_here, bool fully_trained, int boosts_on_fighter, int boosts_in_wallet) {
  if (losses_here == 0 && !fully_trained) return 0;
  // Room for 3 and a wallet of 2 gives 2.
  return std::clamp(kMostBoosts - boosts_on_fighter, 0, boosts_in_wallet);
}

}  // namespace zub::career_run
