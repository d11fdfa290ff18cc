// The missions screen's rows and counters over a small folder of missions.
#include <gtest/gtest.h>

#include "../fighter/test_stores.h"
#include "career/mission_conditions.h"
#include "career/mission_rows.h"
#include "fighter/store_keys.h"

namespace zub {
namespace {

// Saves progress for a small set of missions, calls mission_rows and checks the rows as well as
// the done counters it stores in the preferences. A shown category has one row, carrying the text
// of its first open mission, until all its missions are done. The last test checks only the
// rounding of the percentage text.
class MissionRows : public testing::WithStores {
 protected:
  void add(Catetegory c, const std::string& name, bool run = false) {
    MissionPrefab m;
    m.category = c;
    m.MissionText = "Do " + name;
    m.RewardGold = 10;
    m.In_A_Row = run;
    m.Wins_In_A_Row = run ? 3 : 0;
    folder.add(name, m);
  }
  void progress(const std::string& name, int value) {
    save_files().save(tag_path(files::MissionName, name), value);
  }
  TemplateFolder<MissionPrefab> folder{"Missions"};
};

TEST_F(MissionRows, CountsDoneMissionsShowsTheNextAndDropsAFinishedCategory) {
  for (int i = 0; i < 5; ++i) add(Catetegory::QuickFight, "Q" + std::to_string(i));
  for (int i = 0; i < 2; ++i) add(Catetegory::Tournament, "T" + std::to_string(i));
  add(Catetegory::Multiplayer, "M0");
  add(Catetegory::Special, "S0");
  for (const char* q : {"Q0", "Q1", "Q2"}) progress(q, 1);
  progress("T0", 999);
  // Both 999 and 1 count as done for a plain mission, so the category stands at 2 of 2 and loses
  // its row.
  progress("T1", 1);
  progress("M0", 2);  // neither 1 nor the run mark
  const auto rows = mission_rows(folder);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].archievmentName, "Quick Fight");
  EXPECT_EQ(rows[0].counts, 3);
  EXPECT_EQ(rows[0].maxCounts, 5);
  EXPECT_EQ(rows[0].archievmentDesc, "Do Q3");
  EXPECT_FLOAT_EQ(rows[0].procent, 60);
  EXPECT_EQ(rows[1].archievmentName, "Multiplayer");
  EXPECT_EQ(rows[1].counts, 0);
  EXPECT_EQ(prefs().get_int(keys::QuickFightsDone), 3);
  EXPECT_EQ(prefs().get_int(keys::TournamentDone), 2);
  EXPECT_EQ(prefs().get_int(keys::MultiplayerDone), 0);
  // Special missions get neither a row nor a stored counter, though S0 is still open.
  EXPECT_FALSE(prefs().has(keys::SpecialDone));
}

// A run of wins that has begun is not done: its category stays open until it pays.
TEST_F(MissionRows, ARunIsDoneAtItsMarkOnly) {
  add(Catetegory::Challanges, "Run", true);
  add(Catetegory::Challanges, "After");
  // A 1 would finish a plain mission; for this run it is one win of three.
  progress("Run", 1);
  auto rows = mission_rows(folder);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].counts, 0);
  EXPECT_EQ(rows[0].archievmentDesc, "Do Run");
  progress("Run", kMissionRunDone);
  rows = mission_rows(folder);
  EXPECT_EQ(rows[0].counts, 1);
  EXPECT_EQ(rows[0].archievmentDesc, "Do After");
}

TEST(MissionPercent, RoundsToTheNearestAndHalvesToEven) {
  // 62.5 and 87.5 are exact halves with the even neighbours 62 and 88, so one goes down and the
  // other up.
  for (auto [p, text] :
       {std::pair{100.0f / 3, "33 %"}, {50.0f, "50 %"}, {0.0f, "0 %"}, {62.5f, "62 %"}, {87.5f, "88 %"}})
    EXPECT_EQ(percent_text(p), text) << p;
}

}  // namespace
}  // namespace zub
