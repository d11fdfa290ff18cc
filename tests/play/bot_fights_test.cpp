// Scripted players fighting the first career fight by touches alone: what each way of fighting earns
// against the computer, and a false claim that the harness must reject.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>

#include "drive/bot_hands.h"
#include "game_fixture.h"

namespace zub::testing {
namespace {

class BotFight : public GameTest {
 protected:
  // The first career fight with a scripted player, until the finale or the limit: the last state.
  drive::Json fight_with(const std::string& kind) {
    ok("set save Current_GameMode.txt?tag=Name string Career");
    ok("load Zub_GameScene");
    ok("until phase stand-up 40");
    ok("bot " + kind);
    run("until phase finale 600");
    return ok("fight");
  }
  drive::Json fight_state() { return ok("fight"); }
};

float life(const drive::Json& f, const char* who) { return f[who]["life"].get<float>(); }
int count(const drive::Json& f, const char* who, const char* what) { return f[who][what].get<int>(); }

void expect_player_wins(const drive::Json& f) {
  EXPECT_GT(life(f, "player"), life(f, "opponent")) << "the player did not win: " << f.dump();
}

TEST_F(BotFight, APlayerWhoDoesNothingLoses) {
  drive::Json f = fight_with("off");
  EXPECT_EQ(f["phase"], "finale");
  EXPECT_LT(life(f, "player"), life(f, "opponent"));
  EXPECT_GT(count(f, "opponent", "TotalPunches"), 10);
}

TEST_F(BotFight, AMasherWalksInAndKnocksTheFirstOpponentOut) {
  drive::Json f = fight_with("masher");
  EXPECT_EQ(f["ending"], "ko") << f.dump();
  expect_player_wins(f);
  EXPECT_GT(count(f, "player", "TotalPunches"), 15);
}

TEST_F(BotFight, ABoxerBlocksAndLandsSpecials) {
  drive::Json f = fight_with("boxer");
  expect_player_wins(f);
  EXPECT_GT(count(f, "player", "TotalBlocks"), 0);  // blows taken on the guard
  EXPECT_GT(count(f, "player", "TotalKicks"), 0);   // specials from the buttons landed
}

TEST_F(BotFight, ATurtleTakesAlmostNothingAndThrowsAlmostNothing) {
  drive::Json f = fight_with("turtle");
  EXPECT_GT(count(f, "player", "TotalBlocks"), 50);
  EXPECT_GT(life(f, "player"), 0.8f * f["player"]["StartLife"].get<float>());
  EXPECT_LT(count(f, "player", "TotalPunchesStarted"), 10);
}

TEST_F(BotFight, AGrapplerWalksInAndWins) {
  drive::Json f = fight_with("grappler");
  expect_player_wins(f);
  EXPECT_LT(count(f, "opponent", "TotalPunches"), count(f, "player", "TotalPunches"));
}

// The stick held still and let go opens the dodge window: the computer's strikes are slipped inside
// it, and never without it.
TEST_F(BotFight, OnlyTheDodgeWindowSlipsTheComputersStrikes) {
  ok("load Zub_GameScene");
  ok("until phase stand-up 40");
  auto slipping = [&] { return fight_state()["player"]["states"][7] != "NoDodge"; };
  bool slipped = false;
  for (int window = 0; window < 20 && !slipped; ++window) {
    ok("finger 1 down 0.1484 0.2361");  // the stick's centre
    ok("wait 0.3");
    ok("finger 1 up 0.1484 0.2361");
    for (int i = 0; i < 12 && !slipped; ++i) {
      ok("wait 0.05");
      slipped = slipping();
    }
  }
  EXPECT_TRUE(slipped);
  bool slipped_unasked = false;
  for (int i = 0; i < 190 && !slipped_unasked; ++i) {
    ok("wait 0.05");
    slipped_unasked = slipping() && i > 30;  // once the last window and its slips are over
  }
  EXPECT_FALSE(slipped_unasked);
}

TEST_F(BotFight, TheHarnessRejectsAFalseClaim) {
  static drive::Json idle;
  idle = fight_with("off");
  EXPECT_NONFATAL_FAILURE(expect_player_wins(idle), "the player did not win");
}

TEST_F(BotFight, UnknownPlayersAreRefusedAndTapsComeSixASecond) {
  EXPECT_EQ(run("bot champion")["ok"], false);
  ok("load Zub_GameScene");
  drive::BotHands hands;
  int taps = 0;
  for (int frame = 0; frame < 60; ++frame) {
    taps += hands.punch(Punch::jab);
    taps += hands.press({0.5f, 0.5f});
    hands.frame();
  }
  EXPECT_EQ(taps, 6);
  hands.release();
}

}  // namespace
}  // namespace zub::testing
