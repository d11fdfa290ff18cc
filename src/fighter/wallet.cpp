/*
 * Formats balances for display and subtracts costs from the balances in the protected preferences.
 */
#include "fighter/wallet.h"

#include "platform/storage/stores.h"

namespace zub {
namespace {

constexpr std::size_t kFewestGrouped = 4;
constexpr std::size_t kMostGrouped = 8;
constexpr std::size_t kGroup = 3;
constexpr char kSeparator = '.';

}  // namespace

std::string group_digits(long long balance) {
  std::string digits = std::to_string(balance);
  std::string sign;
  if (!digits.empty() && digits.front() == '-') {
    sign = "-";
    digits.erase(0, 1);
  }
  // The sign is already removed, so only digits count.
  if (digits.size() < kFewestGrouped || digits.size() > kMostGrouped) return sign + digits;
  std::string shown = sign;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A separator goes where the digits left are a multiple of three: 1234567 gets one at i = 1 (6
    // left) and i = 4 (3 left).
    if (i > 0 && (digits.size() - i) % kGroup == 0) shown += kSeparator;
    shown += digits[i];
  }
  return shown;
}

int spend(std::string_view key, int cost) {
  auto& prefs = protected_prefs();
  int balance = prefs.get_int(key) - cost;
  prefs.set_int(key, balance);
  return balance;
}

}  // namespace zub
