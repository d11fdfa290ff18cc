// A whole fight by touches, to the results board: the knockout's finale with its skip, what the board
// shows and pays, and the ways out, which lead to scenes that exist.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_fixture.h"

namespace zub::testing {
namespace {

class FightEnd : public GameTest {
 protected:
  std::vector<std::string> texts() {
    std::vector<std::string> all;
    const drive::Json screen = ok("screen");
    for (const auto& t : screen["texts"]) all.push_back(t["text"]);
    return all;
  }
  bool shows(const std::string& text) {
    const auto all = texts();
    return std::find(all.begin(), all.end(), text) != all.end();
  }
};

TEST_F(FightEnd, AKnockoutWinEndsOnABoardThatNamesTheWinnerPaysAndLeadsOn) {
  ok("set protected PermanentBoostVusk int 1000");  // a player strong enough to finish it quickly
  ok("load Zub_GameScene");
  ASSERT_EQ(fight_to_a_finish(), "ko");
  // The knockout view, the dazed loser and the first replay; then the skip goes to the final view.
  ok("until button Ending.SkipEnding 20");
  ok("press Ending.SkipEnding");
  EXPECT_FALSE(has_button("Ending.SkipEnding"));
  const double to_board = ok("until phase board 10")["seconds"];
  EXPECT_NEAR(to_board, 6, 0.5);
  ok("wait 3");  // the statistics fill in
  EXPECT_TRUE(shows("WINNER"));
  EXPECT_TRUE(shows("VUSK HALDEN WINS BY KNOCKOUT"));
  const int silver = ok("get protected Silver")["value"];
  EXPECT_GT(silver, 0);
  EXPECT_EQ(ok("get protected ShowCoins")["value"], silver);
  // The missions were checked: the first quick-fight win is done (no game mode counts as a quick fight).
  EXPECT_EQ(ok("get save MissionName.txt?tag=QF_FirstWin")["value"], 1);
  EXPECT_EQ(ok("get save MissionName.txt?tag=QF_KO")["value"], 1);
  EXPECT_TRUE(has_button("LoadLevel.LoadLevelFunc(Zub_GameScene)"));
  ok("press LoadLevel.Exit_InGame");
  ok("until scene CharacterScene 10");  // without a game mode it was a quick fight
}

TEST_F(FightEnd, ALostKnockoutCountsInTheOwnedFightersLossesAndNamesTheWinner) {
  ok("load MainMenu");  // the player's own fighters are made at the first start
  ok("set protected Player1 string My_LW_Fighter");
  ok("load Zub_GameScene");
  ok("until phase stand-up 60");
  ok("until phase finale 600");  // the player does nothing: the computer finishes him
  EXPECT_EQ(ok("fight")["ending"], "ko");
  ok("until phase board 40");
  ok("wait 3");
  EXPECT_TRUE(shows("LOSER"));
  EXPECT_TRUE(shows("AMRADO QUELL WINS BY KNOCKOUT"));
  EXPECT_EQ(ok("get save LOOSESMy_LW_Fighter.txt?tag=Count")["value"], 1);
  EXPECT_TRUE(ok("get save WINSMy_LW_Fighter.txt?tag=Count")["value"].is_null());
  // A lost quick fight can be fought again.
  ok("press LoadLevel.LoadLevelFunc(Zub_GameScene)");
  ok("until phase walk-in 10");
}

TEST_F(FightEnd, SturdyFightersGoTheDistanceAndTheBoardShowsTheDecision) {
  ok("load MainMenu");
  ok("set protected Player1 string My_LW_Fighter");
  ok("set save My_LW_Fighter.txt?tag=Health float 2000");
  ok("set save My_LW_Fighter.txt?tag=Defense float 2000");
  ok("load Zub_GameScene");
  ok("until phase stand-up 60");
  ok("bot turtle");  // he blocks and keeps away, and outlasts the three rounds
  ok("until phase finale 900");
  ok("bot off");
  ok("until phase board 20");
  ok("wait 3");
  const drive::Json f = ok("fight");
  EXPECT_EQ(f["ending"], "decision");
  bool verdict = false;
  for (const std::string& t : texts()) verdict |= t.find(" WINS ON POINTS ") != std::string::npos;
  EXPECT_TRUE(verdict);
  EXPECT_TRUE(shows("WINNER") || shows("LOSER"));
  EXPECT_GT(ok("get protected Silver")["value"], 0);
  // A decision leaves the fighter's record of finishes alone.
  EXPECT_TRUE(ok("get save WINSMy_LW_Fighter.txt?tag=Count")["value"].is_null());
  EXPECT_TRUE(ok("get save LOOSESMy_LW_Fighter.txt?tag=Count")["value"].is_null());
  // The back key leaves the board as its way out does.
  ok("back");
  ok("until scene CharacterScene 10");
}

}  // namespace
}  // namespace zub::testing
