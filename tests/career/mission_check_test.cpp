// The mission check after a fight, over a small folder of missions and fresh stores.
#include <gtest/gtest.h>

#include "../fighter/test_stores.h"
#include "career/mission_check.h"
#include "fighter/store_keys.h"

namespace zub {
namespace {

// Runs check_missions over a few missions held in memory and looks at what it returns, the
// progress it saves and the gold and boosts it adds. Calls within a test share the stores, so
// progress from one fight carries into the next, and repeated calls stand for repeated fights. One
// test leaves check_missions out and asks tally_conditions directly about a single mission.
class MissionCheck : public testing::WithStores {
 protected:
  MissionPrefab mission(Catetegory c, int gold) {
    MissionPrefab m;
    m.category = c;
    m.RewardGold = gold;
    return m;
  }
  int progress(const std::string& name) { return save_files().load_int(tag_path(files::MissionName, name)); }
  TemplateFolder<MissionPrefab> folder{"Missions"};
  MissionFacts fight;
};

TEST_F(MissionCheck, APlainMissionPaysOnceAndOneWithoutConditionsEvenAfterALoss) {
  MissionPrefab any = mission(Catetegory::QuickFight, 40);
  any.RewardBoost = 2;
  folder.add("Any", any);
  auto paid = check_missions(folder, fight);
  ASSERT_EQ(paid.size(), 1u);
  EXPECT_TRUE(paid[0].single);
  EXPECT_EQ(progress("Any"), 1);
  EXPECT_EQ(prefs().get_int(keys::Gold), 40);
  EXPECT_EQ(prefs().get_int(keys::Boosts), 2);
  // The saved progress of 1 marks a plain mission as done, so the second check pays nothing.
  EXPECT_TRUE(check_missions(folder, fight).empty());
  EXPECT_EQ(prefs().get_int(keys::Gold), 40);
}

TEST_F(MissionCheck, ARunCountsQualifyingFightsPaysAtItsGoalAndIsThenPassedOver) {
  MissionPrefab run = mission(Catetegory::Multiplayer, 200);
  run.In_A_Row = true;
  run.Wins_In_A_Row = 3;
  run.gamemode = GameMode::Multiplayer;
  folder.add("Run", run);
  fight.game_mode = "Multiplayer";
  EXPECT_TRUE(check_missions(folder, fight).empty());
  EXPECT_EQ(progress("Run"), 1);
  fight.game_mode = "QuickFight";  // does not qualify, and does not reset the count
  check_missions(folder, fight);
  EXPECT_EQ(progress("Run"), 1);
  fight.game_mode = "Multiplayer";
  check_missions(folder, fight);
  EXPECT_EQ(progress("Run"), 2);
  auto paid = check_missions(folder, fight);
  ASSERT_EQ(paid.size(), 1u);
  EXPECT_FALSE(paid[0].single);
  // The third qualifying fight stores the done mark in place of a count of 3.
  EXPECT_EQ(progress("Run"), kMissionRunDone);
  EXPECT_TRUE(check_missions(folder, fight).empty());
  EXPECT_EQ(prefs().get_int(keys::Gold), 200);
}

TEST_F(MissionCheck, KnockoutAndSubmissionMissionsNeedAWinThatWay) {
  MissionPrefab ko = mission(Catetegory::QuickFight, 10);
  ko.WinningBy_KO_Bool = true;
  MissionPrefab sub = mission(Catetegory::QuickFight, 20);
  sub.WinningBy_Submission_Bool = true;
  folder.add("KO", ko);
  folder.add("Sub", sub);
  // Both endings are set, yet player_won is still false, so neither mission pays.
  fight.ended_by_knockout = fight.ended_by_submission = true;  // the player was the one finished
  EXPECT_TRUE(check_missions(folder, fight).empty());
  fight.player_won = true;
  fight.ended_by_submission = false;
  auto paid = check_missions(folder, fight);
  ASSERT_EQ(paid.size(), 1u);
  EXPECT_EQ(paid[0].mission, "KO");
}

TEST_F(MissionCheck, StrengthAndHitConditions) {
  struct Case {
    float advantage, hits;
    int p2_punches;
    bool met;
  };
  fight.player_strength = 5000;
  fight.opponent_strength = 4000;
  fight.player_punches = 10;
  for (const Case& c :
       {Case{1500, 0, 0, true}, Case{-500, 0, 0, false}, Case{0, 20, 12, true}, Case{0, 20, 13, false}}) {
    MissionPrefab m = mission(Catetegory::Special, 1);
    // The player leads by 1000: a figure of 1500 is met and one of -500 is not. Zero sets no
    // condition, as the cases with hits alone show.
    m.Your_TotalStrength_Advantage = c.advantage;
    // With a figure of 20 and 10 player punches, the limit is 10 * 1.2 = 12 opponent punches: 12
    // is met, 13 is not.
    m.PercentageMoreHits = c.hits;
    m.Game_Modes();
    fight.opponent_punches = c.p2_punches;
    EXPECT_EQ(tally_conditions(m, fight).qualifies(), c.met) << c.advantage << " " << c.hits;
  }
}

TEST_F(MissionCheck, ACategoryWhoseDoneCounterCoversItIsPassedOverWhole) {
  folder.add("A", mission(Catetegory::Tournament, 5));
  folder.add("B", mission(Catetegory::Tournament, 5));
  prefs().set_int(keys::TournamentDone, 2);
  EXPECT_TRUE(check_missions(folder, fight).empty());
  EXPECT_FALSE(save_files().exists(tag_path(files::MissionName, "B")));
  prefs().set_int(keys::TournamentDone, 1);
  // A counter of 1 does not cover two missions, so both are judged by their own progress and both
  // pay.
  EXPECT_EQ(check_missions(folder, fight).size(), 2u);
}

}  // namespace
}  // namespace zub
