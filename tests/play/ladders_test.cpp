// The challenges and tournaments as a player meets them, by touches: the fighter choice enters the
// shown fighter, the ladder or bracket opens on its first step, and the step starts its versus
// screen with the opponent and the step stored; the missions screen counts what is done.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game_fixture.h"

namespace zub::testing {
namespace {

using Ladders = GameTest;

std::set<std::string> texts(const drive::Json& screen) {
  std::set<std::string> all;
  for (const auto& t : screen["texts"]) all.insert(t["text"]);
  return all;
}

TEST_F(Ladders, AChallengeIsEnteredByTouchesAndItsFirstStepStartsTheVersusScreen) {
  ok("load Ch_Selection");
  ok("wait 1");
  ok("press ChallengeSelection.Save_Player_When_Click_On_Start");
  ok("until scene Ch_Tree 10");
  ok("wait 1");
  EXPECT_EQ(ok("get save MY_Challange_Lightweight.txt?tag=Name")["value"], "My_LW_Fighter");
  EXPECT_EQ(run("press ChallengeScript.StartChallenge(1)")["ok"], false) << "step 2 is locked";
  ok("press ChallengeScript.StartChallenge(0)");
  ok("until scene Ch_Show_Fighter 10");
  EXPECT_EQ(ok("get protected My_Slected_Opponent_Stage")["value"], 0);
  EXPECT_FALSE(ok("get save MY_Challange_Lightweight.txt?tag=MyOpponent")["value"].is_null());
}

TEST_F(Ladders, ATournamentShowsOnlyTheRoundsReachedAndStartsThePlayersRound) {
  ok("load TournamentSelection");
  ok("wait 1");
  ok("press ChallengeSelection.ChangeGameMode(MW_Tournament)");
  ok("press ChallengeSelection.Save_Player_When_Click_On_Start");
  ok("until scene Tournament_Tree 10");
  ok("wait 1");
  for (int k = 1; k <= 7; ++k)
    EXPECT_FALSE(ok("get save MY_Tournament_Middleweight_Opponents.txt?tag=Name" + std::to_string(k))["value"]
                     .is_null())
        << k;
  EXPECT_TRUE(texts(ok("screen")).count("-")) << "the later rounds wait to be reached";
  EXPECT_EQ(run("press ChallengeScript.StartChallenge(1)")["ok"], false);
  ok("press ChallengeScript.StartChallenge(0)");
  ok("until scene TournamentShow 10");
  EXPECT_EQ(ok("get save MY_Tournament_Middleweight.txt?tag=MyOpponent")["value"],
            ok("get save MY_Tournament_Middleweight_Opponents.txt?tag=Name1")["value"]);
}

TEST_F(Ladders, TheMissionsScreenCountsTheDoneMissionsAndStoresTheCounters) {
  ok("set save MissionName.txt?tag=QF_FirstWin int 1");
  ok("load Missions");
  ok("wait 1");
  const auto shown = texts(ok("screen"));
  EXPECT_TRUE(shown.count("1/8"));
  EXPECT_TRUE(shown.count("12 %"));
  EXPECT_EQ(ok("get protected QuickFightsDone")["value"], 1);
}

}  // namespace
}  // namespace zub::testing
