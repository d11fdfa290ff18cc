#pragma once
// How the career player spends what his fights earn, as a careful person would: gold on the pack that
// raises his fighter most per coin, silver on training tickets (boosts only at a wall), ability points
// on his weakest attribute, and wallet boosts only on a stage he has lost.
#include <array>
#include <optional>
#include <span>
#include <vector>

#include "progression/pack_store.h"

namespace zub::career_run {

// The five attributes in the order of the attribute screen's raise buttons.
enum class Attribute { Health, Power, Stamina, Speed, Defense };
inline constexpr int kAttributes = 5;
using Attributes = std::array<float, kAttributes>;

inline constexpr float kTrainingRunGain = 4.04f;  // a ticket run's mean gain on each attribute
inline constexpr int kWallLosses = 2;             // losses in a row at one stage that make it a wall
inline constexpr int kReplaysAtAWall = 3;         // won stages fought again after each loss at a wall
inline constexpr int kHardWallLosses = 4;         // from here on silver also buys one-fight boosts

float total(const Attributes& a);

// The attribute to raise next: the one lowest against its weight, among those below their cap;
// none when every one is capped. Health and Power weigh most: life and damage win fights.
std::optional<Attribute> weakest(const Attributes& a, const Attributes& caps);

// Which gold store pays more attribute points per coin now: ability points (spent on the weakest
// attribute, cut by its diminishing factor) or permanent boosts (a per cent of the whole total).
enum class GoldUse { ability_points, permanent_boosts };
GoldUse gold_use(const Attributes& a, const Attributes& caps, const Pack& points, const Pack& boost);

// The packs to buy, largest affordable first, until the balance buys none: their indices.
std::vector<int> packs_for(int balance, std::span<const Pack> packs);

// Silver goes on training tickets, which last; on one-fight boosts at a hard wall or once training has
// nothing left to raise, up to the ten that a fighter carries.
enum class SilverUse { tickets, boosts };
SilverUse silver_use(int losses_here, bool fully_trained, int boosts_on_fighter, int boosts_in_wallet);

// The wallet boosts to put on before a fight: all he may carry after a loss at this stage or once he is
// fully trained (when the silver buys nothing else), else none.
int boosts_to_put_on(int losses_here, bool fully_trained, int boosts_on_fighter, int boosts_in_wallet);

}  // namespace zub::career_run
