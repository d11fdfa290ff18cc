// The promotion campaign and the reports that decide when its reward is paid.

#include <gtest/gtest.h>

#include <fstream>

#include "campaign.h"
#include "server_process.h"

namespace zub::server::test {
namespace {

// Every question sent through here must be answered with 200; the fallback text equals no expected
// answer, so a lost connection fails the comparison as well.
std::string answer(httplib::Client& client, const std::string& path,
                   const std::vector<std::pair<std::string, std::string>>& fields) {
  auto res = post(client, path, fields);
  EXPECT_TRUE(res);
  if (!res) return "<no answer>";
  EXPECT_EQ(res->status, 200) << path << ": " << res->body;
  return res->body;
}

// Opening the file empties it first, so each call replaces the whole campaign.
void write_campaign(const std::filesystem::path& folder, const std::string& text) {
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "campaign.yaml") << text;
}

// The version, 7, is the number that the reports below are compared with.
const char* campaign_text =
    "picture: Reward.png\nversion: 7\nlink: market://details?id=other.game\nvideo: false\n"
    "gold: 500\nrepeat: 3\nfirst_show: 0\n";

TEST(Promo, WithoutACampaignFileThereIsNoneAndNothingIsInstalled) {
  TempFolder data;
  ServerProcess server(data.path());
  auto client = server.client();
  auto campaign = client.Get("/promo/campaign");
  ASSERT_TRUE(campaign);
  EXPECT_EQ(campaign->status, 404);
  // The fields of a campaign are separated by @, so an error text that contained one could be
  // split as if it were a campaign.
  EXPECT_EQ(campaign->body.find('@'), std::string::npos) << "the game must read no token from it";
  EXPECT_EQ(answer(client, "/promo/installed", {{"DeviceID", "d"}}), "0");
  EXPECT_EQ(answer(client, "/promo/received", {{"DeviceID", "d"}}), "0");
}

TEST(Promo, TheRewardIsDueOnceThePromotedVersionHasStartedAndUntilItIsReported) {
  TempFolder data;
  // The file is in place before the server starts, so the server has it from its first request.
  write_campaign(data.path(), campaign_text);
  ServerProcess server(data.path());
  auto client = server.client();

  auto campaign = client.Get("/promo/campaign");
  ASSERT_TRUE(campaign);
  ASSERT_EQ(campaign->status, 200);
  EXPECT_EQ(campaign->body, "http://" + server.url().substr(7) +
                                "/content/Reward.png@7@market://details?id=other.game"
                                "@false@500@3@0@");

  const std::vector<std::pair<std::string, std::string>> device = {{"DeviceID", "phone"}};
  EXPECT_EQ(answer(client, "/promo/installed", device), "0");
  // The promoted game reports itself through the older path; another version changes nothing.
  answer(client, "/promo/version", {{"DeviceID", "phone"}, {"Version", "6"}});
  // Version 6 was reported, but the campaign promotes 7, so the answer remains 0.
  EXPECT_EQ(answer(client, "/promo/installed", device), "0");
  answer(client, "/Rewards/InsertRewards.php", {{"DeviceID", "phone"}, {"Version", "7"}});
  EXPECT_EQ(answer(client, "/promo/installed", device), "7");
  // Reports are kept per device: the start on the phone does not count for the tablet.
  EXPECT_EQ(answer(client, "/promo/installed", {{"DeviceID", "tablet"}}), "0");

  EXPECT_EQ(answer(client, "/promo/received", device), "0");  // differs from 7: the game pays
  answer(client, "/promo/report", {{"DeviceID", "phone"}, {"RecievedReward", "7"}});
  // Once the paid version is reported, received equals installed, and that equality is what tells
  // the game not to pay again.
  EXPECT_EQ(answer(client, "/promo/received", device), "7");  // paid once
}

// Calls load_campaign directly, without a server. The three files fail for different reasons: an @
// in the picture, which would push every later field one place on; a version that is not a number;
// and missing keys.
TEST(Promo, ACampaignFileThatWouldShiftTheRecordIsRefused) {
  TempFolder data;
  write_campaign(data.path(),
                 "picture: a@b.png\nversion: 7\nlink: x\nvideo: false\ngold: 1\nrepeat: 0\nfirst_show: 0\n");
  EXPECT_THROW(load_campaign(data.path()), std::runtime_error);
  write_campaign(
      data.path(),
      "picture: a.png\nversion: seven\nlink: x\nvideo: false\ngold: 1\nrepeat: 0\nfirst_show: 0\n");
  EXPECT_THROW(load_campaign(data.path()), std::runtime_error);
  write_campaign(data.path(), "picture: a.png\nversion: 7\n");
  EXPECT_THROW(load_campaign(data.path()), std::runtime_error);
}

}  // namespace
}  // namespace zub::server::test
