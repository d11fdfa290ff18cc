// The online opponent exchange: house fighters, registration, updates and lookup by id.

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "server_process.h"

namespace zub::server::test {
namespace {

// Cuts at each slash and keeps empty fields, so that positions stay right: "a//b/" gives "a", ""
// and "b". Text after the last slash is dropped, as a record ends with one.
std::vector<std::string> tokens(const std::string& text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (std::size_t slash; (slash = text.find('/', start)) != std::string::npos; start = slash + 1) {
    out.push_back(text.substr(start, slash - start));
  }
  return out;
}

// The id is returned as the text the server sent, so the comparisons also catch a stray slash or
// line end.
std::string max_id(httplib::Client& client) {
  auto res = client.Get("/online/max-id");
  EXPECT_TRUE(res);
  return res ? res->body : "";
}

std::string fighter(httplib::Client& client, const std::string& id) {
  auto res = post(client, "/online/fighter", {{"UniqueID", id}});
  EXPECT_TRUE(res);
  EXPECT_EQ(res->status, 200) << res->body;
  return res ? res->body : "";
}

// A full record of 40 fields with the player's name in two of them, so that the records of two
// players differ. Its attributes are 150, 140, 130, 120 and 110, and IT is the country.
std::string online_record(std::string_view surname) {
  return "_FIGHTER/My_Multiplayer_Fighter//Skin1/" + std::string(surname) +
         "/Italy/Base/S/G/N/Sp//H//Middleweight/BJJ/0/0/0/0/150/140/130/120/110/1/6/180/4/false/5/26/"
         "My_Multiplayer_Fighter/BJJ/4/3/IT/" +
         std::string(surname) + "/lh3.example/a1/";
}

TEST(Online, ANewServerHoldsTwentyHouseFightersOfRisingStrength) {
  TempFolder data;
  ServerProcess server(data.path());
  auto client = server.client();
  ASSERT_EQ(max_id(client), "20");
  int under_700 = 0;
  for (int id = 1; id <= 20; ++id) {
    const std::vector<std::string> t = tokens(fighter(client, std::to_string(id)));
    // The highest index read below is 36, so 38 fields make every access valid.
    ASSERT_GE(t.size(), 38u) << id;
    EXPECT_EQ(t[0], "_FIGHTER");
    EXPECT_EQ(t[2], "") << "the shown name travels empty";
    // Slots 19 to 23 (after the marker) are the five attributes; 35 is the country code.
    double total = 0;
    // Slots are counted without the marker, which is t[0]; slot 19 is therefore t[20], and the
    // five attributes end at t[24].
    for (int slot = 19; slot <= 23; ++slot) total += std::stod(t[static_cast<std::size_t>(slot) + 1]);
    EXPECT_GE(total, 500) << id;
    EXPECT_LE(total, 1200) << id;
    // The comparison adds 1 when it is true. Exactly ten of the twenty must stay below a total of
    // 700, so a weak newcomer finds opponents too.
    under_700 += total < 700;
    EXPECT_EQ(t[36].size(), 2u) << id;
  }
  EXPECT_EQ(under_700, 10);
}

TEST(Online, PlayersAreNumberedOnFromTheHouseWithoutGapsAndKeepTheirId) {
  TempFolder data;
  {
    // The inner block ends this server before another one opens the same folder, so the checks
    // after it see only what was stored.
    ServerProcess server(data.path());
    auto client = server.client();
    auto registered = post(client, "/online/register",
                           {{"GooglePlayID", "Anna"}, {"MultiplayerFighter", online_record("Anna")}});
    ASSERT_TRUE(registered);
    // Registering answers with the id and a slash, whereas max-id answers with the bare number.
    EXPECT_EQ(registered->body, "21/");
    EXPECT_EQ(max_id(client), "21");
    EXPECT_EQ(fighter(client, "21"), online_record("Anna"));

    // Same name: the record is replaced in place. Unknown name on update: registered as the next id.
    const std::string stronger = online_record("Anna") + "extra/";
    auto updated =
        post(client, "/online/update", {{"GooglePlayID", "Anna"}, {"MultiplayerFighter", stronger}});
    ASSERT_TRUE(updated);
    EXPECT_EQ(updated->body, "21/");
    EXPECT_EQ(fighter(client, "21"), stronger);
    auto newcomer = post(client, "/online/update",
                         {{"GooglePlayID", "Ben"}, {"MultiplayerFighter", online_record("Ben")}});
    ASSERT_TRUE(newcomer);
    EXPECT_EQ(newcomer->body, "22/");
  }
  ServerProcess again(data.path());
  auto client = again.client();
  // The second start finds the house fighters already stored. Adding them again would raise this
  // number.
  EXPECT_EQ(max_id(client), "22") << "house fighters are not added twice";
  EXPECT_EQ(fighter(client, "22"), online_record("Ben"));
}

}  // namespace
}  // namespace zub::server::test
