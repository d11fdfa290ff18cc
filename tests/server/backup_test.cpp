// Backup and restore keyed by device, as the game's first start and later starts use them.

#include <gtest/gtest.h>
#include <signal.h>

#include "server_process.h"

namespace zub::server::test {
namespace {

// Values that a careless server would change: a "/" written as "-", a name that reads like a record marker,
// non-ASCII text and the characters of form encoding.
const std::string progress = "Gold/500/Silver/80/_CLOTHES/RedGlove/RedGlove/_SHORTS/_HAIRS/_TATTOOS/";
// Two records in one string. They include a name with a hyphen, a field that reads _FIGHTER_,
// empty fields between double slashes, and a name with &, =, + and %20 that would change if it
// were decoded twice or not encoded.
const std::string fighters =
    "_FIGHTER/My_LW_Fighter/Jo-Jo/Skin1/_FIGHTER_/Thailand/Base/S/G/N/Sp//H//Lightweight/BJJ/0/0/0.5/1.25/"
    "100/100/100/100/100/1/6/180/4/false/3/26/My_LW_Fighter/BJJ/4/2/"
    "_FIGHTER/My_MW_Fighter/Zoë&a=b+c%20/Skin2/Søren/Denmark/Base/S/G/N/Sp//H//Middleweight/BJJ/0/0/0/0/"
    "120/110/100/90/80/1/6/185/4/true/0/26/My_MW_Fighter/BJJ/4/0/";
// The question mark and the equals sign belong to the data and must not be taken for a query.
const std::string moves = "My_LW_Fighter.txt?tag=Jab/3/My_MW_Fighter.txt?tag=Cross/1/";

// Expects a 200 and returns the body. GoogleTest's ASSERT macros need a void function, so a failed
// request is recorded here and answered with a text that matches none of the expected values.
std::string read(httplib::Client& client, const std::string& path, const std::string& device) {
  auto res = post(client, path, {{"DeviceID", device}});
  EXPECT_TRUE(res);
  if (!res) return "<no answer>";
  EXPECT_EQ(res->status, 200) << path << ": " << res->body;
  return res->body;
}

// It returns void so that it can use ASSERT. A failure ends this helper only; the test that called
// it runs on.
void upload(httplib::Client& client, const std::string& device, const std::string& p, const std::string& f,
            const std::string& m) {
  auto res = post(client, "/backup/upload",
                  {{"DeviceID", device}, {"GameProgress", p}, {"Fighters", f}, {"Others", m}});
  ASSERT_TRUE(res);
  ASSERT_EQ(res->status, 200) << res->body;
}

TEST(Backup, FirstStartRegistersThenRestoresWhatWasRegistered) {
  TempFolder data;
  ServerProcess server(data.path());
  auto client = server.client();
  auto registered =
      post(client, "/backup/register", {{"DeviceID", "0123abcd"}, {"GameProgress", "Gold/500/"}});
  ASSERT_TRUE(registered);
  EXPECT_EQ(registered->status, 200);
  EXPECT_EQ(read(client, "/backup/progress", "0123abcd"), "Gold/500/");
  // Registering stores progress alone, yet the other two parts answer 200 with an empty body and
  // not 404, because the device is known.
  EXPECT_EQ(read(client, "/backup/fighters", "0123abcd"), "");
  EXPECT_EQ(read(client, "/backup/moves", "0123abcd"), "");
}

TEST(Backup, UploadIsRestoredByteForByte) {
  TempFolder data;
  ServerProcess server(data.path());
  auto client = server.client();
  upload(client, "dev-1", progress, fighters, moves);
  EXPECT_EQ(read(client, "/backup/progress", "dev-1"), progress);
  EXPECT_EQ(read(client, "/backup/fighters", "dev-1"), fighters);
  EXPECT_EQ(read(client, "/backup/moves", "dev-1"), moves);
  // Another device sees nothing of it.
  auto other = post(client, "/backup/progress", {{"DeviceID", "dev-2"}});
  // Posted directly because read expects a 200, while an unknown device has to get a 404.
  ASSERT_TRUE(other);
  EXPECT_EQ(other->status, 404);
}

TEST(Backup, RegisteringReplacesPairsUntilTheFirstUploadAndNeverAfter) {
  TempFolder data;
  ServerProcess server(data.path());
  auto client = server.client();
  // Posts a registration for the one device of this test. It demands a 200 each time, so the
  // registration that must not replace the backup is still answered as a success.
  auto register_with = [&](const std::string& p) {
    auto res = post(client, "/backup/register", {{"DeviceID", "d"}, {"GameProgress", p}});
    ASSERT_TRUE(res);
    ASSERT_EQ(res->status, 200);
  };
  register_with("Gold/1000/");
  register_with("Gold/10/");  // a retried restore after spending: the newer wallet wins
  EXPECT_EQ(read(client, "/backup/progress", "d"), "Gold/10/");
  // The turning point: before it a registration replaces the stored progress, after it the
  // uploaded data stays.
  upload(client, "d", progress, fighters, moves);
  register_with("Gold/0/");  // a reinstall registers the fresh wallet: the backup must survive it
  EXPECT_EQ(read(client, "/backup/progress", "d"), progress);
  EXPECT_EQ(read(client, "/backup/fighters", "d"), fighters);
}

TEST(Backup, CheckAnswersAShortHashAndNeverTheDeviceId) {
  TempFolder data;
  ServerProcess server(data.path());
  auto client = server.client();
  const std::string device = "5f2e9c1d7a3b4e60";
  // Asked before anything is stored, so this answer describes an unknown device. The same question
  // after the upload shows what has changed.
  const std::string before = read(client, "/backup/check", device);
  upload(client, device, "", "", "");  // an upload from someone unknown counts as a registration
  const std::string after = read(client, "/backup/check", device);
  EXPECT_EQ(before.find(device), std::string::npos);
  // The answer is eight characters of hash followed by the state, as in "xxxxxxxx/new/". The hash
  // must be the same for the same device, known or not.
  EXPECT_EQ(before.substr(0, 8), after.substr(0, 8));
  EXPECT_EQ(before.substr(8), "/new/");
  EXPECT_EQ(after.substr(8), "/known/");
  // An upload of empty parts is still a backup: progress comes back empty with a 200, not as a
  // 404.
  EXPECT_EQ(read(client, "/backup/progress", device), "");
}

TEST(Backup, AnAcknowledgedUploadSurvivesSigkill) {
  TempFolder data;
  {
    ServerProcess server(data.path());
    auto client = server.client();
    upload(client, "dev-k", progress, fighters, moves);
    // SIGKILL cannot be caught, so the server gets no chance to save on its way out. What the
    // second server reads must have reached the files before the upload was answered. The call
    // also waits for the process to end, so the two never share the folder.
    server.kill_now(SIGKILL);
  }
  ServerProcess again(data.path());
  auto client = again.client();
  EXPECT_EQ(read(client, "/backup/progress", "dev-k"), progress);
  EXPECT_EQ(read(client, "/backup/fighters", "dev-k"), fighters);
  EXPECT_EQ(read(client, "/backup/moves", "dev-k"), moves);
}

}  // namespace
}  // namespace zub::server::test
