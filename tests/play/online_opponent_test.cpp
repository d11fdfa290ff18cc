// The online road against a real server: sign in with a name, the own fighter registered under it, an
// event entered, an opponent drawn and both fighters on the versus screen; and with no server ever
// reached, a search that says so and leads back without charging anything.
#include "online_fixture.h"

namespace zub::testing {
namespace {

using OnlineOpponent = OnlineDriveTest;

TEST_F(OnlineOpponent, ASignedInPlayerDrawsAnOpponentAndReachesTheVersusScreen) {
  ok("load MainMenu");
  ok("wait 0.5");
  ok("press MainGui.SignInt");
  ok("wait 0.2");
  ok("type \"Kay / Ace\"");
  ok("wait 0.1");
  ok("press MainGui.Login2");
  ok("wait 1");
  EXPECT_EQ(ok("get save My_Multiplayer_Fighter.txt?tag=GooglePlayName")["value"], "Kay / Ace");
  EXPECT_EQ(get_int("protected", "FirstTimeOnline_Multiplayer"), 1) << "registered under the games name";

  ok("press LoadLevel.LoadLevelFunc_Multiplayer(Multiplayer)");
  ok("until scene Multiplayer 5");
  ok("press ScrollScript.MultiplayerPressed(2)");
  ok("press ScrollScript.TEST_LoadLevelIfClicked");
  ok("until text \"You need 250 gold to enter\" 1");
  ok("set protected Gold int 300");
  ok("press ScrollScript.TEST_LoadLevelIfClicked");
  ok("until scene MultiPlayerSelection 5");
  EXPECT_EQ(get_int("protected", "MultiplayerEvent"), 2);
  EXPECT_EQ(get_int("protected", "Gold"), 300) << "the fee is the fight's to take";
  ok("until button OnlineVersus.StartFight 10");
  EXPECT_TRUE(ok("get save MultiplayerOpponent.txt?tag=Name")["value"] == "MultiplayerOpponent");
  const float health = ok("get save MultiplayerOpponent.txt?tag=Health")["value"];
  EXPECT_GT(health, 0);
  EXPECT_LE(health, 2000);
}

TEST_F(OnlineOpponent, WithNoOpponentEverDownloadedTheSearchSaysSoAndLeadsBack) {
  server.reset();
  point_at("http://127.0.0.1:9");
  ok("set protected Gold int 500");
  ok("set protected MultiplayerEvent int 1");
  ok("load MultiPlayerSelection");
  ok("until text \"NO OPPONENT FOUND\" 10");
  EXPECT_EQ(ok("screen")["buttons"].dump().find("OnlineVersus.StartFight"), std::string::npos);
  ok("press LoadLevel.LoadLevelFunc(Multiplayer)");
  ok("until scene Multiplayer 5");
  EXPECT_EQ(get_int("protected", "Gold"), 500);
}

TEST_F(OnlineOpponent, OfflineTheEventsGiveWayAndTheSearchLeadsToTheMainMenu) {
  set_network_unreachable(true);
  ok("load Multiplayer");
  ok("until text \"NO CONNECTION\" 1");
  EXPECT_EQ(run("press ScrollScript.TEST_LoadLevelIfClicked")["ok"], false);
  ok("load MultiPlayerSelection");
  ok("wait 0.1");
  EXPECT_EQ(ok("screen")["scene"], "MainMenu");
}

TEST_F(OnlineOpponent, TheCountryIsAskedOnceAndKeptForTheOnlineFighter) {
  start_server({}, {{"LANG", "de_DE.UTF-8"}});
  ok("load MainMenu");
  ok("wait 0.5");
  EXPECT_EQ(ok("get plain CountryCode")["value"], "DE");
  EXPECT_EQ(ok("get save My_Multiplayer_Fighter.txt?tag=CountryCode")["value"], "DE");
  start_server({}, {{"LANG", "C"}});  // the saved answer stands; no second lookup
  ok("load MainMenu");
  ok("wait 0.5");
  EXPECT_EQ(ok("get save My_Multiplayer_Fighter.txt?tag=CountryCode")["value"], "DE");
}

}  // namespace
}  // namespace zub::testing
