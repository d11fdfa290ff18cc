// The daily reward's day check on the component, without a date page: the development step to the
// next midnight unlocks the next day, and the day after that starts the streak again.
#include <gtest/gtest.h>

#include "../fighter/test_stores.h"
#include "fighter/store_keys.h"
#include "online/reward_system.h"
#include "platform/storage/stores.h"

namespace zub {
namespace {

class DailyDays : public testing::WithStores {};

TEST_F(DailyDays, TheNextMidnightUnlocksTheNextDayAndAMissedOneResets) {
  save_files().save(tag_path(files::DailyRewardFile2, "RewardSystem"), "Created");
  RewardSystem rewards;
  rewards.MaxRewardsCount = 5;
  rewards.IsRewardSystemActive = true;
  rewards.ClaimedRewardsCount = 2;
  rewards.LastClaimedRewardDateTime = *parse_http_date("Tue, 29 Dec 2026 23:59:00 GMT");
  rewards.ActiveDateTime = rewards.LastClaimedRewardDateTime;
  rewards.CheckForAvailableReward();
  EXPECT_EQ(rewards.Unlocked, -1) << "claimed today already";

  rewards.AddOneDay();  // 00:00 GMT, one minute later
  EXPECT_EQ(rewards.ActiveDateTime, *parse_http_date("30 Dec 2026 00:00:00"));
  EXPECT_EQ(rewards.Unlocked, 2);

  rewards.AddOneDay();  // day 2 was never claimed
  EXPECT_EQ(rewards.Unlocked, -1);
  EXPECT_EQ(rewards.ClaimedRewardsCount, 0);
  EXPECT_EQ(save_files().load_int(tag_path(files::DailyRewardFile2, "ClaimedRewardsCount")), 0);
  EXPECT_EQ(save_files().load_string(tag_path(files::DailyRewardFile2, "Last_ClaimedRewardDateTimeString")),
            "12/31/2026 12:00 AM");
}

}  // namespace
}  // namespace zub
