// The career player's spending: the weakest attribute by weight, the packs bought largest first, and
// gold turning to permanent boosts once points buy too little.
#include <gtest/gtest.h>

#include <vector>

#include "career_run/spending.h"

namespace zub::career_run {
namespace {

// Checks how the career player spends points, gold, silver and boosts, with figures passed
// straight to the functions and no stores involved. Every cap is 2000 here, so passing kCaps as
// the attributes describes a fully trained fighter.
constexpr Attributes kCaps{2000, 2000, 2000, 2000, 2000};

TEST(CareerSpending, RaisesTheWeakestAttributeBelowItsCapByWeight) {
  EXPECT_EQ(weakest({100, 100, 100, 100, 100}, kCaps), Attribute::Health) << "health weighs most";
  EXPECT_EQ(weakest({200, 200, 110, 200, 200}, kCaps), Attribute::Stamina) << "stamina weighs least";
  EXPECT_EQ(weakest({200, 200, 200, 150, 160}, kCaps), Attribute::Speed);
  EXPECT_EQ(weakest({100, 130, 2000, 120, 130}, kCaps), Attribute::Health) << "a capped one is passed over";
  EXPECT_EQ(weakest(kCaps, kCaps), std::nullopt);
}

TEST(CareerSpending, BuysTheLargestAffordablePacksFirst) {
  const std::vector<Pack> packs{{100, 10}, {450, 50}, {800, 100}, {3500, 500}};
  EXPECT_EQ(packs_for(99, packs), std::vector<int>{});
  EXPECT_EQ(packs_for(100, packs), std::vector<int>{0});
  // 4450 buys the 3500 pack and leaves 950, then the 800 pack and leaves 150; 450 is too dear, so
  // the 100 pack follows. The result holds positions in the list, not prices.
  EXPECT_EQ(packs_for(4450, packs), (std::vector<int>{3, 2, 0})) << "50 left over";
}

TEST(CareerSpending, GoldGoesToPermanentBoostsOnceThePointsAreCutOrCapped) {
  const Pack points{3500, 500}, boost{1500, 1};
  EXPECT_EQ(gold_use({300, 300, 300, 300, 300}, kCaps, points, boost), GoldUse::ability_points);
  // Each attribute still has 100 to go, so gold turns to boosts before the caps are reached.
  EXPECT_EQ(gold_use({1900, 1900, 1900, 1900, 1900}, kCaps, points, boost), GoldUse::permanent_boosts);
  EXPECT_EQ(gold_use(kCaps, kCaps, points, boost), GoldUse::permanent_boosts);
}

TEST(CareerSpending, BoostsServeAStageAlreadyLostOrAFighterFullyTrained) {
  EXPECT_EQ(boosts_to_put_on(0, false, 0, 30), 0);
  // Three are on him already, so 10 - 3 = 7 of the 30 are added; in the next case the stock of 4
  // is the limit.
  EXPECT_EQ(boosts_to_put_on(1, false, 3, 30), 7) << "up to ten on him";
  EXPECT_EQ(boosts_to_put_on(1, false, 0, 4), 4);
  EXPECT_EQ(boosts_to_put_on(0, true, 0, 4), 4) << "fully trained, he has nothing else to spend on";
  EXPECT_EQ(silver_use(0, false, 0, 0), SilverUse::tickets);
  EXPECT_EQ(silver_use(kWallLosses, false, 0, 4), SilverUse::tickets) << "training lasts";
  EXPECT_EQ(silver_use(kHardWallLosses, false, 0, 4), SilverUse::boosts);
  EXPECT_EQ(silver_use(0, true, 0, 4), SilverUse::boosts) << "training has nothing left to raise";
  // Four on him and six in stock make the ten, so even this many losses buy no more.
  EXPECT_EQ(silver_use(kHardWallLosses, false, 4, 6), SilverUse::tickets) << "he already has ten to carry";
}

}  // namespace
}  // namespace zub::career_run
