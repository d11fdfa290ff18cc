// The settings file: what it may say, how the server fills the endpoints, and how a fault is reported.
#include "platform/device/settings.h"

#include <gtest/gtest.h>

#include "../storage/temp_folder.h"

namespace zub {
namespace {

using testing::read_bytes;
using testing::TempFolder;
using testing::write_bytes;

// Writes the text as the folder's settings file and loads it. The server argument stands for the
// command line's --server option, and leaving it out means that the option wasn't given.
LoadedSettings load(const TempFolder& folder, const std::string& text,
                    const std::optional<std::string>& server = std::nullopt) {
  write_bytes(folder / "settings.yaml", text);
  return load_settings(folder.path(), server);
}

TEST(Settings, TheDeliveredFileHasEveryEndpointEmpty) {
  TempFolder folder;
  // The folder has no settings file yet, so this load writes the delivered one and returns its
  // settings. The second load parses that file, and the loop below holds both results to the same
  // values.
  LoadedSettings first = load_settings(folder.path());
  EXPECT_EQ(first.error, "");
  // The line breaks on both sides show that the key is present at the start of a line with nothing
  // after it.
  EXPECT_NE(read_bytes(folder / "settings.yaml").find("\nbackup_check:\n"), std::string::npos);
  LoadedSettings delivered = load_settings(folder.path());
  ASSERT_EQ(delivered.error, "") << "the delivered file reads back";
  for (const Settings* s : {&first.settings, &delivered.settings}) {
    EXPECT_FALSE(s->developer_keys);
    EXPECT_EQ(s->server, "");
    EXPECT_EQ(s->backup_check, "");
    EXPECT_EQ(s->date_page, "");
    EXPECT_EQ(s->achievement_ids.size(), 15u);
    EXPECT_EQ(s->leaderboard_ids, (std::vector<std::string>{"leaderboard_1", "leaderboard_2"}));
  }
  // The delivered file must carry the same id as the default built into Settings, so the two have
  // to be changed together.
  EXPECT_EQ(delivered.settings.ads_game_id, Settings{}.ads_game_id);
}

TEST(Settings, TheServerFillsOnlyTheEmptyEndpoints) {
  TempFolder folder;
  LoadedSettings loaded = load(folder,
                               "server: http://127.0.0.1:8080/\n"
                               "date_page: https://example.org/\n"
                               "developer_keys: on\n"
                               "support_mail: help@example.org\n"
                               "leaderboard_ids: [wins, points]\n");
  ASSERT_EQ(loaded.error, "");
  const Settings& s = loaded.settings;
  // The server is given with a slash at its end, which must not be doubled when the path is joined
  // on.
  EXPECT_EQ(s.backup_check, "http://127.0.0.1:8080/backup/check");
  EXPECT_EQ(s.online_max_id, "http://127.0.0.1:8080/online/max-id");
  EXPECT_EQ(s.version_report, "http://127.0.0.1:8080/Rewards/InsertRewards.php");
  EXPECT_EQ(s.content_base, "http://127.0.0.1:8080/content/");
  EXPECT_EQ(s.geo_country_code, "http://127.0.0.1:8080/geo/countryCode");
  EXPECT_EQ(s.date_page, "https://example.org/") << "a set endpoint stays";
  EXPECT_EQ(s.support_mail, "help@example.org") << "no server fills the mail address";
  EXPECT_TRUE(s.developer_keys);
  EXPECT_EQ(s.leaderboard_ids, (std::vector<std::string>{"wins", "points"}));

  // The option replaces the server from the file before the endpoints are filled, so the filled
  // addresses use port 9 as well.
  Settings overridden = load(folder, "server: http://far.example:1\n", "http://localhost:9").settings;
  EXPECT_EQ(overridden.server, "http://localhost:9");
  EXPECT_EQ(overridden.promo_report, "http://localhost:9/promo/report") << "the option's server wins";
}

TEST(Settings, AFaultNamesTheFileAndTheLine) {
  struct Case {
    const char* text;
    int line;
    const char* says;
  };
  for (const Case& c : {
           Case{"server: http://a\nservr: http://b\n", 2, "unknown setting \"servr\""},
           Case{"developer_keys: maybe\n", 1, "developer_keys must be true or false"},
           Case{"\n\nbackup_check: ftp://host/x\n", 3, "http:// or https://"},
           Case{"online_fighter: [a, b]\n", 1, "one line of text"},
           Case{"achievement_ids: [one, two]\n", 1, "list of 15 ids"},
           Case{"date_page: http://a\ndate_page: http://b\n", 2, "set twice"},
           Case{"server: http://a\n  bad: [\n", 2, ""},
           Case{"- just\n- a list\n", 1, "name: value"},
       }) {
    TempFolder folder;
    std::string error = load(folder, c.text).error;
    // A fault reads as path, line and message parted by colons, and the message is searched only
    // for the part that matters.
    std::string where = (folder / "settings.yaml").string() + ":" + std::to_string(c.line) + ": ";
    EXPECT_TRUE(error.starts_with(where)) << c.text << " gave: " << error;
    EXPECT_NE(error.find(c.says), std::string::npos) << c.text << " gave: " << error;
  }
  TempFolder folder;
  // A bad value from the option has no line in the file, so its message must name --server
  // instead.
  EXPECT_NE(load(folder, "", "ftp://x").error.find("--server"), std::string::npos);
}

}  // namespace
}  // namespace zub
