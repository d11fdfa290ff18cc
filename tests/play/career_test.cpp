// The career as a new player meets it, by touches: the map, a stage's versus screen, the page box,
// and a restart at each step that finds everything where it was.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game_fixture.h"

namespace zub::testing {
namespace {

using Career = GameTest;

std::set<std::string> texts(const drive::Json& screen) {
  std::set<std::string> all;
  for (const auto& t : screen["texts"]) all.insert(t["text"]);
  return all;
}

TEST_F(Career, FromTheMenuToAStageFightAndThroughThePageBoxAcrossRestarts) {
  ok("set protected TutorialVisited int 1");  // a player who has been through the tutorial
  ok("start");
  ok("until scene MainMenu 30");
  ok("press LoadLevel.LoadLevelFunc(Career)");
  ok("until scene Career 10");
  ok("wait 1");
  EXPECT_TRUE(texts(ok("screen")).count("YOUR CAREER")) << "the welcome on the first visit";
  ok("dismiss");
  const std::string first = ok("get save My_LW_FighterCareer.txt?tag=Career_Opponent_Stage0")["value"];
  ok("press CareerStageSwiping.StartFight(0)");
  ok("until scene CareerShow 10");
  ok("wait 1");
  EXPECT_EQ(ok("get protected Player1")["value"], "My_LW_Fighter");
  EXPECT_EQ(ok("get protected Player2")["value"], first);
  EXPECT_EQ(ok("get save Current_GameMode.txt?tag=Name")["value"], "Career");
  const auto poster = texts(ok("screen"));
  EXPECT_TRUE(poster.count("420")) << "the opponent scaled to the first stage's strength";
  EXPECT_TRUE(poster.count("STAGE 1"));
  ok("until button startsequence.X_StartLoadLevel 1");

  // Five stages won (as the fight's result leaves them), then the game closes and starts again.
  ok("set save My_LW_FighterCareer.txt?tag=CareerStage int 5");
  start();
  ok("start");
  ok("until scene MainMenu 30");
  ok("press LoadLevel.LoadLevelFunc(Career)");
  ok("until scene Career 10");
  ok("wait 1");
  EXPECT_FALSE(texts(ok("screen")).count("YOUR CAREER")) << "the welcome shows once";
  ok("press CareerStageSwiping.PressOnBox");
  ok("until button Unboxing.CollectItems 4");
  run("back");
  ok("wait 0.2");
  EXPECT_EQ(ok("screen")["scene"], "Career") << "the open box covers the way back";

  // Closed before collecting: the box waits again after a restart, and pays once collected.
  start();
  ok("load Career");
  ok("wait 1");
  ok("press CareerStageSwiping.PressOnBox");
  ok("until button Unboxing.CollectItems 4");
  ok("press Unboxing.CollectItems");
  ok("wait 0.2");
  EXPECT_EQ(ok("get protected Gold")["value"], 125);
  EXPECT_EQ(ok("get protected Boosts")["value"], 5);
  EXPECT_EQ(ok("get protected AbillityPoints")["value"], 150);

  start();
  ok("load Career");
  ok("wait 1");
  for (const auto& b : ok("screen")["buttons"]) {
    if (b["actions"][0] == "CareerStageSwiping.PressOnBox") {
      EXPECT_FALSE(b["enabled"]) << "collected once";
    }
  }
  ok("press CareerStageSwiping.StartFight(0)");
  ok("until scene CareerShow 10");
  EXPECT_EQ(ok("get protected Current_Career_Opponent_Int")["value"], 5);
}

TEST_F(Career, TheCarouselSwitchesTheCareerFighterAndShowsOnlyHisOwnBoosts) {
  ok("load Career");
  ok("wait 1");
  ok("dismiss");
  ok("set save My_MW_Fighter.txt?tag=Boosts int 20");
  ok("press Career.ShowCurrentFighter");
  ok("press Career.ChangeWeightClass(1)");
  ok("wait 0.3");
  EXPECT_EQ(ok("get protected Current_Career_Fighter")["value"], "My_MW_Fighter");
  EXPECT_EQ(ok("get save My_MW_FighterCareer.txt?tag=Career_Opponent_Stage129")["value"], "Ravnor");
  EXPECT_TRUE(texts(ok("screen")).count("120")) << "100 raised by his 20 boosts";
  ok("press Career.ChangeWeightClass(0)");
  ok("wait 0.3");
  const auto shown = texts(ok("screen"));
  EXPECT_TRUE(shown.count("100"));
  EXPECT_FALSE(shown.count("120")) << "the lightweight has no boosts of his own";
  EXPECT_EQ(ok("get protected Current_Career_Fighter")["value"], "My_LW_Fighter");
}

}  // namespace
}  // namespace zub::testing
