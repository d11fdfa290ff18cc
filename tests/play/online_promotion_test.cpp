// The cross-promotion against a real server with a campaign: the picture is fetched, the panel shows
// on its schedule, and once the promoted game has started the reward is paid once, also when the
// report of the payment never reaches the server.
#include <fstream>

#include "online_fixture.h"
#include "platform/device/device_id.h"

namespace zub::testing {
namespace {

class OnlinePromotion : public OnlineDriveTest {
 protected:
  void SetUp() override {
    OnlineDriveTest::SetUp();
    const auto data = folder.path() / "server";
    std::filesystem::create_directories(data / "content");
    std::filesystem::copy_file(std::filesystem::path(ZUB_ASSETS_DIR) / "Logo" / "promotion.png",
                               data / "content" / "Reward.png");
    std::ofstream(data / "campaign.yaml")
        << "picture: Reward.png\nversion: 7\nlink: https://example.org/game\n"
           "video: false\ngold: 500\nrepeat: 3\nfirst_show: 0\n";
    start_server();
  }
  void visit() {
    ok("load MainMenu");
    ok("wait 1");
  }
  bool panel_shown() { return ok("screen").dump().find("TRY OUR OTHER GAME") != std::string::npos; }
  // What the promoted game's own copy tells the server when it starts.
  void promoted_game_started() {
    auto client = server->client();
    ASSERT_TRUE(server::test::post(client, "/promo/version", {{"DeviceID", device_id()}, {"Version", "7"}}));
  }
};

TEST_F(OnlinePromotion, ThePictureComesFirstThenThePanelOnItsScheduleThenTheRewardOnce) {
  visit();
  EXPECT_EQ(get_int("protected", "Picture_Created_With_Version"), 7);
  EXPECT_FALSE(panel_shown()) << "the panel shows from the next visit";
  const bool expected[] = {true, false, false, true};
  for (bool shows : expected) {
    visit();
    EXPECT_EQ(panel_shown(), shows);
  }
  promoted_game_started();
  visit();
  ok("wait 0.5");  // the scene reloads after paying
  EXPECT_EQ(get_int("protected", "Gold"), 500);
  visit();
  EXPECT_EQ(get_int("protected", "Gold"), 500);
}

TEST_F(OnlinePromotion, ALostReportNeverPaysTwice) {
  visit();
  promoted_game_started();
  Settings lost = settings();
  lost.promo_report = "http://127.0.0.1:9/promo/report";
  set_settings(lost);
  visit();
  ok("wait 0.5");
  EXPECT_EQ(get_int("protected", "Gold"), 500);
  for (int i = 0; i < 2; ++i) visit();
  EXPECT_EQ(get_int("protected", "Gold"), 500);
}

TEST_F(OnlinePromotion, AVideoCampaignFetchesNothingAndShowsThePanelFromTheNextVisit) {
  std::ofstream(folder.path() / "server" / "campaign.yaml")
      << "picture: Reward.png\nversion: 8\nlink: https://example.org/game\n"
         "video: true\ngold: 500\nrepeat: 3\nfirst_show: 0\n";
  start_server();
  visit();
  EXPECT_EQ(get_int("protected", "Picture_Created_With_Version"), 8);
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "game" / "Reward.png"));
  EXPECT_FALSE(panel_shown());
  visit();
  EXPECT_TRUE(panel_shown());
}

TEST_F(OnlinePromotion, APictureThatDoesNotDownloadLeavesTheCampaignUnprepared) {
  std::filesystem::remove(folder.path() / "server" / "content" / "Reward.png");
  visit();
  EXPECT_EQ(get_int("protected", "Picture_Created_With_Version"), 0);
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "game" / "Reward.png"));
}

}  // namespace
}  // namespace zub::testing
