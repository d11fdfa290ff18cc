// The career map over fresh stores and the real roster: pages, stage looks, the page box and the
// stored values a stage button leaves; damaged stores that must not trap the player.
#include <gtest/gtest.h>

#include "../fighter/test_stores.h"
#include "career/career_content.h"
#include "career/career_stage_swiping.h"
#include "fighter/game_modes.h"
#include "fighter/store_keys.h"
#include "platform/ui/text.h"

namespace zub {
namespace {

// Drives the career map through its own methods and checks the stage looks, the page label, the
// box and the stored values. The map reports through callbacks and a text that SetUp points at
// this fixture, so a test reads looks, box and label after a call. Most tests store a stage, and
// perhaps a box count, with at_stage, which then loads the map, and go on with swipes, fights or
// box collection. Templates and career content are loaded once for the whole suite.
class CareerMap : public testing::WithStores {
 protected:
  static void SetUpTestSuite() {
    set_templates(load_templates(ZUB_CONTENT_DIR));
    // The templates must be set first, because the career content is loaded against their
    // fighters.
    set_career_content(load_career_content(ZUB_CONTENT_DIR, templates().fighters));
  }
  void SetUp() override {
    WithStores::SetUp();
    map.CareerStage_Text = &label;
    map.ShowStage = [this](int b, StageLook look) { looks[b] = look; };
    map.ShowBox = [this](BoxLook look, bool) { box = look; };
  }
  // The values must be stored before Load_On_Start reads them. Leaving out the box count keeps its
  // key absent, which is a different case from a stored zero.
  void at_stage(int stage, std::optional<int> boxes_collected = std::nullopt) {
    save_files().save(tag_path(files::career("My_LW_Fighter"), tags::CareerStage), stage);
    if (boxes_collected)
      save_files().save("My_LW_FighterCareerRewards.txt?tag=CareerBoxStage", *boxes_collected);
    map.Load_On_Start();
  }
  using L = StageLook;
  std::array<StageLook, 5> looks{};
  BoxLook box = BoxLook::closed;
  Text label;
  CareerStageSwiping map;
};

TEST_F(CareerMap, TheFirstVisitGeneratesTheLadderAndOpensOnStageOne) {
  map.Load_On_Start();
  EXPECT_EQ(prefs().get_string(keys::Current_Career_Fighter), "My_LW_Fighter");
  EXPECT_EQ(save_files().load_int("My_LW_FighterCareer.txt?tag=Career_Max_Stages"), 130);
  EXPECT_EQ(save_files().load_int("My_LW_FighterCareer.txt?tag=CareerStage"), 0);
  EXPECT_EQ(save_files().load_string("My_LW_FighterCareer.txt?tag=Career_Opponent_Stage129"), "Zelvo");
  EXPECT_EQ(label.text, "1 / 26");
  EXPECT_EQ(looks, (std::array{L::next, L::closed, L::closed, L::closed, L::closed}));
  EXPECT_EQ(box, BoxLook::closed);
}

TEST_F(CareerMap, AStageMidPageShowsStarsBeforeItAndTheWonPageBehind) {
  // With five stages a page, stage 7 is button 2 of the second page. The one box collected settles
  // the first page, so none is waiting.
  at_stage(7, 1);
  EXPECT_EQ(label.text, "2 / 26");
  EXPECT_EQ(looks, (std::array{L::won, L::won, L::next, L::closed, L::closed}));
  map.SwipeStageLeft();
  EXPECT_EQ(label.text, "1 / 26");
  EXPECT_EQ(looks, (std::array{L::won, L::won, L::won, L::won, L::won}));
  EXPECT_EQ(box, BoxLook::opened);
}

TEST_F(CareerMap, AStageButtonStoresTheStageAndTheMode) {
  at_stage(17, 3);
  map.SwipeStageLeft();
  map.StartFight(2);  // page 3, button 2: a won stage, fought again
  // Page 3 starts at stage 10, so its button 2 is stage 12.
  EXPECT_EQ(prefs().get_int(keys::My_Selected_Opponent_Career_Stage), 12);
  EXPECT_EQ(prefs().get_int(keys::Current_Career_Opponent_Int), 12);
  EXPECT_EQ(current_game_mode(), GameMode::Career);
  map.SwipeStageRight();
  map.SwipeStageRight();
  // A marker value: it would be overwritten if a button on the closed page stored its stage.
  prefs().set_int(keys::Current_Career_Opponent_Int, -1);
  map.StartFight(0);  // page 5 is closed
  EXPECT_EQ(prefs().get_int(keys::Current_Career_Opponent_Int), -1);
}

// The developer's win counts only the stage chosen when it is the current one.
TEST_F(CareerMap, TheSimulatedWinRaisesTheCurrentStageOnly) {
  at_stage(3, 0);
  prefs().set_int(keys::My_Selected_Opponent_Career_Stage, 1);
  map.SimulateFight();
  EXPECT_EQ(map.CurrentStageCounter, 3) << "a won stage fought again";
  prefs().set_int(keys::My_Selected_Opponent_Career_Stage, 3);
  map.SimulateFight();
  EXPECT_EQ(map.CurrentStageCounter, 4);
  EXPECT_EQ(looks, (std::array{L::won, L::won, L::won, L::won, L::next}));
}

TEST_F(CareerMap, AnUncollectedBoxIsOfferedAgainAndCountsOnlyWhenCollected) {
  // Five stages won make one box due and none is collected, so the map waits with its buttons
  // closed.
  at_stage(5, 0);
  EXPECT_TRUE(map.box_waiting);
  EXPECT_EQ(box, BoxLook::waiting);
  EXPECT_EQ(looks, (std::array{L::closed, L::closed, L::closed, L::closed, L::closed}));
  map.SwipeStageLeft();  // the box holds the map on its page
  EXPECT_EQ(label.text, "2 / 26");
  map.StartFight(0);
  EXPECT_FALSE(prefs().has(keys::Current_Career_Opponent_Int));
  // The game closes before the box is collected: the next visit offers it again.
  map.Load_On_Start();
  EXPECT_TRUE(map.box_waiting);
  map.BoxCollected();
  EXPECT_EQ(save_files().load_int("My_LW_FighterCareerRewards.txt?tag=CareerBoxStage"), 1);
  EXPECT_FALSE(map.box_waiting);
  EXPECT_EQ(looks[0], L::next);
}

TEST_F(CareerMap, ARestoredCareerKeepsItsStageAndOffersNoBoxOnItsFirstVisit) {
  at_stage(37);
  EXPECT_EQ(map.CurrentStageCounter, 37);
  EXPECT_FALSE(map.box_waiting);
  EXPECT_EQ(save_files().load_int("My_LW_FighterCareerRewards.txt?tag=CareerBoxStage"), 0);
  // The first visit stored a count of 0, so this one has a count to compare: 37 / 5 gives 7 full
  // pages.
  map.Load_On_Start();
  EXPECT_TRUE(map.box_waiting);  // box 7, once
}

TEST_F(CareerMap, DamagedValuesNeverTrapThePlayer) {
  prefs().set_string(keys::Current_Career_Fighter, "Nobody");
  at_stage(999, 26);
  EXPECT_EQ(map.fighter, "My_LW_Fighter");
  // 130 is one past the last stage, 129, and stands for a ladder won to the end. Division by five
  // would give a 27th page, but the map stays on page 26.
  EXPECT_EQ(map.CurrentStageCounter, 130);
  EXPECT_EQ(label.text, "26 / 26");
  save_files().save("My_LW_FighterCareer.txt?tag=Career_Opponent_Stage3", "Ghost");
  const FighterStats& me = *templates().fighters.get("My_LW_Fighter");
  const CareerFile file{"My_LW_Fighter"};
  ASSERT_NE(career_opponent(file, me, 3), nullptr);
  // The stored name belongs to no fighter, so a real one is returned in its place and the fight
  // can still start.
  EXPECT_EQ(career_opponent(file, me, 3)->Name, "Fenrow");
  EXPECT_EQ(career_opponent(file, me, 500)->Name, "Zelvo");  // beyond the ladder: the last stage
}

TEST_F(CareerMap, ALadderStoredShortIsExtendedOnce) {
  map.Load_On_Start();
  for (int s = 100; s < 130; ++s)
    save_files().remove("My_LW_FighterCareer.txt?tag=Career_Opponent_Stage" + std::to_string(s));
  // Together with the removed names, this makes the store look like a ladder of only 100 stages.
  save_files().save("My_LW_FighterCareer.txt?tag=Career_Max_Stages", 100);
  // Kept to show that the reload adds the missing end and leaves the earlier opponents as they
  // were.
  const std::string stage50 = save_files().load_string("My_LW_FighterCareer.txt?tag=Career_Opponent_Stage50");
  map.Load_On_Start();
  EXPECT_EQ(save_files().load_int("My_LW_FighterCareer.txt?tag=Career_Max_Stages"), 130);
  EXPECT_EQ(save_files().load_string("My_LW_FighterCareer.txt?tag=Career_Opponent_Stage50"), stage50);
  EXPECT_EQ(save_files().load_string("My_LW_FighterCareer.txt?tag=Career_Opponent_Stage129"), "Zelvo");
}

}  // namespace
}  // namespace zub
