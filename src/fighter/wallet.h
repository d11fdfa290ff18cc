#pragma once
// The wallet: the player's currencies, integers in the protected preferences (missing reads 0, no
// upper bound). Spending never refuses: callers test the balance against the price first, so a cost
// above the balance leaves it negative.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "fighter/store_keys.h"

namespace zub {

// Every wallet key; the six before Boosts have a wallet label, Coins is the legacy currency.
inline constexpr std::array<std::string_view, 8> kWalletKeys{keys::Gold,
                                                             keys::Silver,
                                                             keys::AbillityPoints,
                                                             keys::MultiplayerAbillityPoints,
                                                             keys::PermanentBoosts,
                                                             keys::TrainingTickets,
                                                             keys::Boosts,
                                                             keys::Coins};

// Online ability points cost a fixed gold price per purchase, whatever the amount.
inline constexpr int kOnlinePointsGoldPrice = 2000;
// The free gold of the add-gold button.
inline constexpr int kAddGoldAmount = 150;

// A balance as the labels show it: "." between thousands for four to eight digits ("1.234.567"),
// plain for fewer or more ("999", "123456789"). A minus sign is not a digit: -1234 is "-1.234".
std::string group_digits(long long balance);

// Subtracts cost from the key's balance, stores and returns the result (a cost of 0 leaves it).
int spend(std::string_view key, int cost);

struct OnlinePointsPurchase {
  int gold;
  int points;
};
// Buying `amount` online ability points: none when gold is short of the price.
constexpr std::optional<OnlinePointsPurchase> buy_online_points(int gold, int points, int amount) {
  if (gold < kOnlinePointsGoldPrice) return std::nullopt;
  return OnlinePointsPurchase{gold - kOnlinePointsGoldPrice, points + amount};
}

}  // namespace zub
