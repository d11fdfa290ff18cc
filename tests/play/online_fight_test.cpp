// One online event played whole against a real server, by touches: signed in on the main menu, the
// event entered with its fee, an opponent drawn, the fight won, the board's prize and record, the
// league point judged on the online menu, and the progress with the win backed up on the server.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "game_fixture.h"
#include "platform/device/device_id.h"
#include "server_process.h"

namespace zub::testing {
namespace {

class OnlineFight : public GameTest {
 protected:
  void SetUp() override {
    server = std::make_unique<server::test::ServerProcess>(server_data.path() / "server");
    server_url = server->url();
    GameTest::SetUp();
  }
  void TearDown() override {
    GameTest::TearDown();
    server.reset();
  }
  int get_int(const std::string& key) {
    const drive::Json v = ok("get protected " + key)["value"];
    return v.is_number() ? v.get<int>() : 0;
  }
  // The game's answers come over the network in real time, while the driver's waits are game time.
  bool eventually(const std::function<bool()>& done) {
    for (int i = 0; i < 100; ++i) {
      if (done()) return true;
      ok("wait 0.1");
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return done();
  }
  // What the server keeps of this device's progress.
  std::string stored_progress() {
    httplib::Client client = server->client();
    const auto answer = server::test::post(client, "/backup/progress", {{"DeviceID", device_id()}});
    return answer && answer->status == 200 ? answer->body : std::string();
  }

  server::test::TempFolder server_data;
  std::unique_ptr<server::test::ServerProcess> server;
};

TEST_F(OnlineFight, AWonEventPaysMovesTheLeagueAndReachesTheServer) {
  if (!std::filesystem::exists(std::filesystem::path(ZUB_ASSETS_DIR) / "content"))
    GTEST_SKIP() << "not baked";
  ok("load MainMenu");
  // The first visit registers the device for the backup.
  ASSERT_TRUE(eventually([&] { return get_int("FirstTimeOnline") == 1; }));
  EXPECT_EQ(ok("screen").dump().find("PROGRESS RESTORED"), std::string::npos)
      << "nothing was there to restore";
  ok("press MainGui.SignInt");
  ok("wait 0.2");
  ok("type \"Rin Okada\"");
  ok("wait 0.1");
  ok("press MainGui.Login2");
  ASSERT_TRUE(eventually([&] { return get_int("FirstTimeOnline_Multiplayer") == 1; }))
      << "the online fighter is registered";
  ok("wait 0.5");  // the question fades

  ok("set protected Gold int 300");
  ok("press LoadLevel.LoadLevelFunc_Multiplayer(Multiplayer)");
  ok("until scene Multiplayer 5");
  ok("set protected PermanentBoostMy_Multiplayer_Fighter int 1000");  // strong enough to finish it
  ok("press ScrollScript.MultiplayerPressed(1)");
  ok("press ScrollScript.TEST_LoadLevelIfClicked");
  ok("until scene MultiPlayerSelection 5");
  ok("until button OnlineVersus.StartFight 15");
  ok("press OnlineVersus.StartFight");
  ok("until scene Zub_GameScene 10");
  EXPECT_EQ(get_int("Gold"), 200) << "the fight takes the fee of 100";
  ASSERT_EQ(fight_to_a_finish(), "ko");
  ok("until button Ending.SkipEnding 20");
  ok("press Ending.SkipEnding");
  ok("until phase board 10");
  ok("wait 3");
  const drive::Json board = ok("screen");
  bool prize = false, opponent_named = false, player_named = false;
  for (const auto& t : board["texts"]) {
    const std::string text = t["text"];
    prize |= text == "400";
    player_named |= text == "RIN OKADA";
    opponent_named |= text.find("MULTIPLAYEROPPONENT") != std::string::npos;
  }
  EXPECT_TRUE(prize) << "the board shows the event's prize of 400 gold";
  EXPECT_FALSE(opponent_named) << "the opponent goes by his games name, not by the file's";
  EXPECT_TRUE(player_named) << "and so does the player";
  EXPECT_GE(get_int("Gold"), 600) << "the prize, and what the online missions pay besides";
  EXPECT_EQ(get_int("MultiplayerWins"), 1);
  EXPECT_EQ(get_int("MultiplayerLooses"), 0);
  EXPECT_EQ(get_int("StageCounterMultiplayer"), 1);

  ok("press LoadLevel.Exit_InGame");
  ok("until scene Multiplayer 10");
  ok("wait 0.5");
  EXPECT_EQ(get_int("MultiplayerLooses"), 0) << "leaving a won fight is no loss";
  EXPECT_EQ(get_int("StageCounterMultiplayer"), 1);
  EXPECT_EQ(get_int("ClassCounterMultiplayer"), 0);

  ok("press LoadLevel.LoadLevelFunc(MainMenu)");
  ok("until scene MainMenu 10");
  // A later visit uploads the backup.
  std::string progress;
  EXPECT_TRUE(eventually([&] {
    return (progress = stored_progress()).find("MultiplayerWins/1/") != std::string::npos;
  })) << progress;
  EXPECT_NE(progress.find("StageCounterMultiplayer/1/"), std::string::npos) << progress;
}

}  // namespace
}  // namespace zub::testing
