// The wallet's arithmetic: spending and the shown balance.
#include <gtest/gtest.h>

#include "fighter/wallet.h"
#include "test_stores.h"

namespace zub {
namespace {

// The sign does not count as a digit: -1234 is grouped like 1234. Nine digits are past the limit
// and come out without dots.
TEST(Wallet, BalancesGroupFourToEightDigits) {
  const std::pair<long long, const char*> cases[] = {
      {0, "0"},
      {999, "999"},
      {1000, "1.000"},
      {12345, "12.345"},
      {123456, "123.456"},
      {1234567, "1.234.567"},
      {12345678, "12.345.678"},
      {123456789, "123456789"},
      {-123, "-123"},
      {-1234, "-1.234"},
      {-12345678, "-12.345.678"},
      {-123456789, "-123456789"},
  };
  for (auto [balance, shown] : cases) EXPECT_EQ(group_digits(balance), shown) << balance;
}

class WalletStore : public testing::WithStores {};

// Each call works on the balance the previous one stored: 1200 - 500 = 700, then 700 - 0 = 700,
// then 700 - 1000 = -300. The debt is written back as it is, not clamped to 0.
TEST_F(WalletStore, SpendingSubtractsStoresAndNeverRefuses) {
  prefs().set_int(keys::Gold, 1200);
  EXPECT_EQ(spend(keys::Gold, 500), 700);
  EXPECT_EQ(spend(keys::Gold, 0), 700);
  EXPECT_EQ(spend(keys::Gold, 1000), -300);
  EXPECT_EQ(prefs().get_int(keys::Gold, 0), -300);
  EXPECT_EQ(spend(keys::TrainingTickets, 0), 0);  // a missing key is 0
}

TEST(Wallet, OnlinePointsCostTheirGoldPrice) {
  // One gold short of the price gives no result at all, so the caller has no new balances to
  // store.
  EXPECT_EQ(buy_online_points(1999, 3, 5), std::nullopt);
  auto bought = buy_online_points(2000, 3, 5);
  ASSERT_TRUE(bought);
  EXPECT_EQ(bought->gold, 0);
  EXPECT_EQ(bought->points, 8);
}

}  // namespace
}  // namespace zub
