// Nothing uploaded is trusted: every bad, missing or oversized field gets a 4xx with one line of text, and
// stores nothing.

#include <gtest/gtest.h>

#include "server_process.h"

namespace zub::server::test {
namespace {

using Fields = std::vector<std::pair<std::string, std::string>>;

// A complete upload form in which a case spoils one part. The device is the one whose progress is
// asked for at the end, so anything stored by mistake would be found.
Fields upload(const std::string& progress, const std::string& fighters = "", const std::string& moves = "") {
  return {{"DeviceID", "bad-1"}, {"GameProgress", progress}, {"Fighters", fighters}, {"Others", moves}};
}

TEST(Fields, BadMissingOrOversizedFieldsAreRefusedWithALine) {
  TempFolder data;
  ServerProcess server(data.path());
  auto client = server.client();
  // A record the server takes, used where the player's name is the field at fault, so that the
  // refusal cannot come from the fighter.
  const std::string record = "_FIGHTER/a/b/";
  // Sizes are set just past a limit: 65 characters for an id, and 65,537 bytes of progress, one
  // more than 64 KiB. Oversized data gets 413 and malformed data 400. Fighter 21 gets 404 because
  // the number is well formed but a new server holds only 1 to 20.
  const struct {
    const char* what;
    const char* path;
    Fields fields;
    int status;
  } cases[] = {
      {"no device", "/backup/check", {}, 400},
      {"empty device", "/backup/progress", {{"DeviceID", ""}}, 400},
      {"long device", "/backup/progress", {{"DeviceID", std::string(65, 'a')}}, 400},
      {"slash in device", "/backup/moves", {{"DeviceID", "a/b"}}, 400},
      {"no progress", "/backup/register", {{"DeviceID", "bad-1"}}, 400},
      {"no moves", "/backup/upload", {{"DeviceID", "bad-1"}, {"GameProgress", ""}, {"Fighters", ""}}, 400},
      {"unended token", "/backup/upload", upload("Gold/5"), 400},
      {"control character", "/backup/upload", upload("Gold/5\n/"), 400},
      {"fighters without marker", "/backup/upload", upload("", "Name/x/"), 400},
      {"progress too large", "/backup/upload", upload(std::string(64 * 1024, '/') + "/"), 413},
      {"body too large", "/backup/upload", upload("", "_FIGHTER/" + std::string(1024 * 1024, 'a') + "/"),
       413},
      {"no player", "/online/register", {{"MultiplayerFighter", record}}, 400},
      {"long player",
       "/online/register",
       {{"GooglePlayID", std::string(65, 'p')}, {"MultiplayerFighter", record}},
       400},
      {"broken UTF-8 player",
       "/online/update",
       {{"GooglePlayID", "a\xff"}, {"MultiplayerFighter", record}},
       400},
      {"empty fighter", "/online/update", {{"GooglePlayID", "p"}, {"MultiplayerFighter", ""}}, 400},
      {"fighter too large",
       "/online/update",
       {{"GooglePlayID", "p"}, {"MultiplayerFighter", "_FIGHTER/" + std::string(8192, 'a') + "/"}},
       413},
      {"id not a number", "/online/fighter", {{"UniqueID", "one"}}, 400},
      {"id zero", "/online/fighter", {{"UniqueID", "0"}}, 400},
      {"id past the last", "/online/fighter", {{"UniqueID", "21"}}, 404},
      {"id overflows", "/online/fighter", {{"UniqueID", "99999999999999999999"}}, 400},
      {"negative version", "/promo/version", {{"DeviceID", "bad-1"}, {"Version", "-1"}}, 400},
      {"version with text", "/Rewards/InsertRewards.php", {{"DeviceID", "bad-1"}, {"Version", "7x"}}, 400},
      {"no reward version", "/promo/report", {{"DeviceID", "bad-1"}}, 400},
  };
  // All cases run against one server, so it must also keep answering after each refusal. The texts
  // of the answers are free, but must be a single line that is not empty.
  for (const auto& c : cases) {
    auto res = post(client, c.path, c.fields);
    ASSERT_TRUE(res) << c.what;
    EXPECT_EQ(res->status, c.status) << c.what << ": " << res->body;
    EXPECT_FALSE(res->body.empty()) << c.what;
    EXPECT_EQ(res->body.find('\n'), std::string::npos) << c.what;
  }
  // The refused uploads and registrations above used this very device. A 404 means that none of
  // them left even a registration behind; one stored part would turn it into a 200.
  auto stored = post(client, "/backup/progress", {{"DeviceID", "bad-1"}});
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->status, 404) << "a refused upload stores nothing";
  // The online cases leave no trace either: the highest id is still that of the last house
  // fighter.
  auto ids = client.Get("/online/max-id");
  ASSERT_TRUE(ids);
  EXPECT_EQ(ids->body, "20") << "a refused fighter takes no id";
}

TEST(Fields, MultipartFormsAreReadLikeEncodedOnes) {
  TempFolder data;
  ServerProcess server(data.path());
  auto client = server.client();
  // The four parts are name, content, file name and content type. With the last two empty they are
  // plain form fields, not files.
  const httplib::MultipartFormDataItems items = {{"DeviceID", "multi", "", ""},
                                                 {"GameProgress", "Gold/7/", "", ""}};
  auto registered = client.Post("/backup/register", items);
  ASSERT_TRUE(registered);
  EXPECT_EQ(registered->status, 200) << registered->body;
  // Read back with an encoded form, which shows that both kinds of form reach the same stored
  // device.
  auto progress = post(client, "/backup/progress", {{"DeviceID", "multi"}});
  ASSERT_TRUE(progress);
  EXPECT_EQ(progress->body, "Gold/7/");
}

}  // namespace
}  // namespace zub::server::test
