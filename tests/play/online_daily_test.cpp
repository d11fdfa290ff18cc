// The daily reward against a real server whose date is moved: five days in a row pay their gold and
// the box, a box left uncollected is offered again, and a missed day starts the streak over.
#include "online_fixture.h"

namespace zub::testing {
namespace {

class OnlineDaily : public OnlineDriveTest {
 protected:
  // The server answers this day as today; the menu asks it again.
  void visit_on(const std::string& date) {
    start_server({"--date", date});
    ok("load MainMenu");
    ok("wait 0.5");
    // The first visit restores the (empty) backup; closing its notice shows the menu again.
    if (ok("dismiss")["dismissed"] != 0) ok("wait 0.5");
  }
  void claim(int day) {
    ok("press RewardSystem.Open");
    ok("press RewardSystem.ClaimReward(" + std::to_string(day) + ")");
    ok("wait 0.2");
  }
  int gold() { return get_int("protected", "Gold"); }
};

TEST_F(OnlineDaily, FiveDaysPayTheirGoldThenTheBoxWhichWaitsUntilCollected) {
  const int paid[] = {50, 150, 300, 500};
  const char* days[] = {"2026-12-27", "2026-12-28", "2026-12-29", "2026-12-30"};
  for (int d = 0; d < 4; ++d) {
    visit_on(days[d]);
    claim(d);
    EXPECT_EQ(gold(), paid[d]) << days[d];
  }
  ok("load MainMenu");  // the same day again: nothing more to claim
  ok("wait 0.5");
  EXPECT_EQ(run("press RewardSystem.ClaimReward(3)")["ok"], false);

  visit_on("2026-12-31");
  claim(4);
  ok("wait 1");
  EXPECT_EQ(gold(), 500) << "the box day pays through the box";
  EXPECT_EQ(get_int("save", "DailyRewardFile2.txt?tag=ClaimedRewardsCount"), 5)
      << "saved before the box pays";
  ok("load MainMenu");  // left without collecting
  ok("wait 1");
  ok("until button Unboxing.CollectItems 5");
  ok("press Unboxing.CollectItems");
  EXPECT_EQ(gold(), 1000);
  ok("load MainMenu");
  ok("wait 1");
  EXPECT_EQ(run("press Unboxing.CollectItems")["ok"], false) << "a box pays once";
  EXPECT_EQ(gold(), 1000);
}

TEST_F(OnlineDaily, AMissedDayStartsTheStreakAgain) {
  visit_on("2026-12-27");
  claim(0);
  visit_on("2026-12-28");
  claim(1);
  visit_on("2026-12-30");  // the 29th was missed
  EXPECT_EQ(get_int("save", "DailyRewardFile2.txt?tag=ClaimedRewardsCount"), 0);
  EXPECT_EQ(run("press RewardSystem.ClaimReward(2)")["ok"], false);
  visit_on("2026-12-31");
  claim(0);
  EXPECT_EQ(gold(), 150 + 50);
}

TEST_F(OnlineDaily, WithoutADatePageNothingUnlocksOrIsWritten) {
  server.reset();
  point_at("http://127.0.0.1:9");
  ok("load MainMenu");
  ok("wait 1");
  EXPECT_TRUE(ok("get save DailyRewardFile2.txt?tag=RewardSystem")["value"].is_null());
  EXPECT_EQ(gold(), 0);
}

}  // namespace
}  // namespace zub::testing
