// The versus screen over a small roster: where a quick fight opens, the opponent it never offers, an
// owned fighter listed once, and the ladder modes' matched opponent and their unknown names.
#include <gtest/gtest.h>

#include "../fighter/test_stores.h"
#include "fighter/attribute_labels.h"
#include "fighter/game_modes.h"
#include "fighter/store_keys.h"
#include "versus/selection_scene.h"
#include "versus/versus_content.h"

namespace zub {
namespace {

// Gives all five attributes the same value, so the total strength is five times the argument: the
// default of 100 makes 500.
FighterStats fighter(std::string name, WeightClass weight, float attribute = 100) {
  FighterStats f;
  f.Name = std::move(name);
  f.QuickFight = true;
  f.weightclass = weight;
  f.Health = f.Power = f.Speed = f.Stamina = f.Defense = attribute;
  return f;
}

class Selection : public testing::WithStores {
 protected:
  // `lightweights` named L0, L1, ... (Velkra at `velkra` when given) and three middleweights.
  void roster(int lightweights, int velkra = -1) {
    Templates t;
    for (int i = 0; i < lightweights; ++i) {
      // Velkra replaces the name at his index instead of being inserted, so with `velkra` at 7
      // there is no L7 and the other names still match their positions.
      const std::string name = i == velkra ? "Velkra" : "L" + std::to_string(i);
      // Strength rises with the index: L5 has 150 in each attribute and 750 in total, L9 has 190
      // and 950.
      t.fighters.add(name, fighter(name, WeightClass::Lightweight, 100 + 10.0f * i));
    }
    for (int i = 0; i < 3; ++i)
      t.fighters.add("M" + std::to_string(i), fighter("M" + std::to_string(i), WeightClass::Middleweight));
    // Templates and content are global, so both have to be set before a test calls Start.
    set_templates(std::move(t));
    VersusContent content;
    content.quick_fight_not_opponents = {"Velkra"};
    set_versus_content(std::move(content));
  }
  void mode(GameMode m) { save_game_mode(m); }
  SelectionScene screen;
};

TEST_F(Selection, AFirstQuickFightOpensOnTheEighthOfEachListOrTheOneBeforeTheSkippedOpponent) {
  roster(10, 7);
  mode(GameMode::QuickFight);
  // The eighth entry is index 7, where Velkra stands. The player's side accepts him, while the
  // opponent's side steps back to L6, and both results are stored as the pair for the coming
  // fight.
  screen.Start();
  EXPECT_EQ(screen.Script_Prefab_Player1.Name, "Velkra");  // the player may fight as him
  EXPECT_EQ(screen.Script_Prefab_Player2.Name, "L6");
  EXPECT_EQ(prefs().get_string(keys::Player1), "Velkra");
  EXPECT_EQ(prefs().get_string(keys::Player2), "L6");
}

TEST_F(Selection, AShortListOpensOnItsLastEntryAndBrowsingWraps) {
  roster(3);
  mode(GameMode::QuickFight);
  screen.Start();
  EXPECT_EQ(screen.Script_Prefab_Player1.Name, "L2");
  EXPECT_EQ(screen.Script_Prefab_Player2.Name, "L2");
  // From L2, the last of three, one step to the right wraps round to L0.
  screen.Player1SwipeR();
  EXPECT_EQ(screen.Script_Prefab_Player1.Name, "L0");
  // Three steps to the left in a list of three go all the way round and end on L2 again.
  screen.Player2SwipeL();
  screen.Player2SwipeL();
  screen.Player2SwipeL();
  EXPECT_EQ(screen.Script_Prefab_Player2.Name, "L2");
  // The class switch keeps the position + 1, wrapped into the shorter list.
  screen.Player1Counter = 5;
  screen.SwipeR_WeightClass_player1();
  EXPECT_EQ(screen.Script_Prefab_Player1.Name, "M0");
}

TEST_F(Selection, TheRememberedPairReopensAndASkippedOpponentGivesWayToTheNext) {
  // Velkra takes index 4 here, so the entry after him is L5. A remembered opponent is moved
  // forward, unlike the first opening, which steps back.
  roster(10, 4);
  prefs().set_string(keys::Player1, "M1");
  prefs().set_string(keys::Player2, "Velkra");
  mode(GameMode::QuickFight);
  screen.Start();
  EXPECT_EQ(screen.Script_Prefab_Player1.Name, "M1");
  // The remembered M1 also switches the player's weight class, with 1 standing for the
  // middleweights.
  EXPECT_EQ(screen.WeightClass_Counter, 1);
  EXPECT_EQ(screen.Script_Prefab_Player2.Name, "L5");
  // Quick-fight opponents keep their own numbers.
  EXPECT_FLOAT_EQ(total_strength(screen.Script_Prefab_Player2), 5 * 150);
}

TEST_F(Selection, AnOwnedRosterFighterStandsOnceOnThePlayersSideAndStillAsAnOpponent) {
  roster(10);
  // Owning L3 means having an entry under his name in this file, while he also remains in the
  // roster templates.
  save_files().save(tag_path(files::ALL_MY_FIGHTERS, "L3"), "L3");
  mode(GameMode::QuickFight);
  screen.Start();
  int mine = 0;
  for (const FighterStats& f : screen.Light_Weight_list) mine += f.Name == "L3";
  EXPECT_EQ(mine, 1);
  EXPECT_EQ(screen.Light_Weight_list.front().Name, "L3");  // the player's own come first
  // The opponent's list is built separately, so owning L3 neither removes him from it nor adds him
  // twice.
  EXPECT_EQ(screen.Light_Weight_list_Player2.size(), 10u);
}

TEST_F(Selection, AChallengeOpponentIsMatchedToThePlayerAndGrowsByTheStep) {
  roster(10);
  const GameModeInfo& info = game_mode_info(GameMode::LW_Challenge);
  save_files().save(tag_path(info.ladder_file, tags::Name), "L0");
  save_files().save(tag_path(info.ladder_file, "MyOpponent"), "L9");
  prefs().set_int(keys::My_Slected_Opponent_Stage, 4);
  // The boost lifts L0 from 5 * 100 = 500 to 550, the total the opponent is matched to. Step 4
  // then adds 4 * 5 percent, giving 550 * 1.2 = 660, well below the 950 that L9 has by himself.
  prefs().set_int(keys::permanent_boost("L0"), 10);
  mode(GameMode::LW_Challenge);
  bool ready = false;
  // Start reports through this callback, so it has to be assigned first.
  screen.ShowReady = [&ready](bool r) { ready = r; };
  screen.Start();
  EXPECT_FLOAT_EQ(screen.TotalStrengthPlayer1, 550);
  EXPECT_NEAR(total_strength(screen.Script_Prefab_Player2), 550 * 1.2f, 0.01f);
  EXPECT_EQ(prefs().get_string(keys::Player2), "L9");
  EXPECT_TRUE(ready);
}

TEST_F(Selection, ALadderWhoseNamesNoTemplateHasShowsNobodyAndCannotStart) {
  roster(10);
  const GameModeInfo& info = game_mode_info(GameMode::MW_Tournament);
  save_files().save(tag_path(info.ladder_file, tags::Name), "Ghost");
  // M1 does have a template, yet he is not shown either, because one unknown name is enough to
  // leave both sides empty.
  save_files().save(tag_path(info.ladder_file, "MyOpponent"), "M1");
  prefs().set_string(keys::Player2, "L1");
  mode(GameMode::MW_Tournament);
  // Starts as true so that the check below passes only if Start really reported false.
  bool ready = true;
  screen.ShowReady = [&ready](bool r) { ready = r; };
  screen.Start();
  EXPECT_FALSE(screen.Player1Shown);
  EXPECT_FALSE(screen.Player2Shown);
  EXPECT_FALSE(ready);
  EXPECT_EQ(prefs().get_string(keys::Player2), "L1");  // the last fight setup stays
}

TEST_F(Selection, TheOnlineScreenWritesTheOpponentsDrawnAttributes) {
  roster(10);
  Templates t;
  t.fighters.add("My_Multiplayer_Fighter", fighter("My_Multiplayer_Fighter", WeightClass::Middleweight));
  t.fighters.add("MultiplayerOpponent", fighter("MultiplayerOpponent", WeightClass::Middleweight));
  set_templates(std::move(t));
  screen.MultiplayerBool = true;
  mode(GameMode::Multiplayer);
  screen.Start();
  EXPECT_FALSE(screen.Player2Shown);  // no opponent downloaded yet
  // The stored name is what makes an opponent available. A second scene is started because the
  // first one ran Start before this entry existed.
  save_files().save(tag_path(files::MultiplayerOpponent, tags::Name), "MultiplayerOpponent");
  prefs().set_int(keys::MultiplayerEvent, 3);
  SelectionScene online;
  online.MultiplayerBool = true;
  online.Start();
  ASSERT_TRUE(online.Player2Shown);
  for (auto key :
       {keys::Fake_Health, keys::Fake_Stamina, keys::Fake_Power, keys::Fake_Defence, keys::Fake_Speed})
    EXPECT_GE(prefs().get_float(key), 100) << key;
  // The stored attributes must be the ones on screen, not a second draw.
  EXPECT_FLOAT_EQ(prefs().get_float(keys::Fake_Power), online.Script_Prefab_Player2.Power);
}

}  // namespace
}  // namespace zub
