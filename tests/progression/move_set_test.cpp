// The move-set screen: shown damage, style ranges, buying a style, upgrading a move, and the online
// fighter left out of the career.
#include "progression/move_set.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "fighter/fighter_file_write.h"
#include "fighter/store_keys.h"
#include "fighter/templates.h"
#include "platform/scene/object.h"
#include "platform/ui/text.h"
#include "progression/move_rules.h"
#include "progression_fixture.h"

namespace zub {
namespace {

TEST(MoveRules, TheShownDamageIsTheFightsAndLevelsAreCappedAtTen) {
  // The arguments are base damage, power, speed and level. The screen tests below use the same
  // fighter and base, so they expect these two results cut to whole numbers, 15 and 33.
  EXPECT_NEAR(shown_move_damage(20, 1000, 500, 1), 15.24f, 0.01f);
  EXPECT_NEAR(shown_move_damage(20, 1000, 500, 10), 33.13f, 0.01f);
  EXPECT_EQ(upgrade_price(1), 10);
  EXPECT_EQ(ground_price(1), 75);
  EXPECT_EQ(ground_price(10), 300);
}

TEST(MoveRules, EachWeightClassBrowsesItsHalfOfTheStyles) {
  struct Case {
    int index, delta, weight, expected;
  };
  // With eight styles, class 0 stays within 0 to 3 and class 1 within 4 to 7, wrapping at both
  // ends. An index from the other half is brought into range: stepping left from 1 as class 1
  // lands on 7.
  const Case cases[] = {{3, 1, 0, 0},  {0, -1, 0, 3}, {1, 1, 0, 2}, {7, 1, 1, 4},
                        {4, -1, 1, 7}, {1, -1, 1, 7}, {5, 1, 1, 6}};
  for (const Case& c : cases)
    EXPECT_EQ(style_step(c.index, c.delta, c.weight, 8), c.expected) << c.index << c.delta;
}

class MoveSetTest : public testing::ProgressionTest {
 protected:
  // Two custom fighters share the same stats and differ in their name and in the flag that says
  // where they are used. Both have files, but just the lightweight is entered among the owned
  // fighters, and his saved style is the one his screen should open on.
  MoveSetTest() {
    Templates roster;
    FighterStats lw;
    lw.Name = "My_LW_Fighter";
    lw.Your_Customize_Fighter_LW = true;
    lw.Power = 1000;
    lw.Speed = 500;
    roster.fighters.add(lw.Name, lw);
    FighterStats online = lw;
    online.Name = "My_Multiplayer_Fighter";
    online.Your_Customize_Fighter_LW = false;
    online.Your_Customize_Fighter_Multiplayer = true;
    roster.fighters.add(online.Name, online);
    set_templates(std::move(roster));
    files().save("ALL_MY_FIGHTERS.txt?tag=My_LW_Fighter", "My_LW_Fighter");
    Save_Custom_SaveFile(lw, "My_LW_Fighter", {});
    Save_Custom_SaveFile(online, "My_Multiplayer_Fighter", {});
    files().save("My_LW_Fighter.txt?tag=fightingStyle", "BRAWL");
    beep = scene().create("Beep");
    give_sound(*beep, "Refusal");
  }
  // The cards have to be complete before the frame at the end, because the screen looks for the
  // saved style in them then. Further fields may be changed afterwards, as the ground test at the
  // end of the upgrade case does.
  Moves_Custom* open(bool online = false) {
    Object* o = scene().create("MoveSet");
    give_sound(*o, "Success");
    auto* s = o->add<Moves_Custom>();
    s->Multiplayerbool = online;
    s->BeepSoundGO = beep;
    const MoveCard jab{"Jab", "Jab", 20, 1}, kick{"LowKick", "Low Kick", 30, 13};
    // Style i costs 100 times i in silver, and styles 0, 1 and 4 are open from the start. That
    // leaves style 2 as the first locked one to the right of the saved style.
    for (int i = 0; i < 8; ++i) {
      StyleCard style{fmt::format("Style{}", i), fmt::format("STYLE {}", i), 100 * i,
                      i == 0 || i == 1 || i == 4};
      style.Standup_List = {jab, kick};
      s->AllStyles.push_back(style);
    }
    // The saved name is matched against this field, so the screen opens on index 1.
    s->AllStyles[1].FightingStyle = "BRAWL";
    // There is one button more than the moves of a style, so the screen also has to cope with a
    // button that has no move.
    for (int i = 0; i < 3; ++i) {
      MoveButton b;
      b.root = scene().create("Move");
      b.level = scene().create("Level")->add<Text>();
      s->All_StandUp_Btns.push_back(b);
    }
    s->Base_Damage_Text = scene().create("Damage")->add<Text>();
    s->GoldPrice_Move = scene().create("Price")->add<Text>();
    s->HiredBtnGO = scene().create("Hire");
    s->UpgradeBtnGO = scene().create("Upgrade");
    s->Max_Upgrade_GO = scene().create("Max");
    frames(1);
    return s;
  }
  Object* beep = nullptr;
};

TEST_F(MoveSetTest, TheSavedStyleOpensAndALockedOneIsBoughtWithSilverAndKept) {
  auto* screen = open();
  EXPECT_EQ(screen->StyleCounterInt, 1);
  screen->SwipeStyleR();  // style 2: locked, 200 silver
  EXPECT_TRUE(screen->HiredBtnGO->active_self());
  EXPECT_EQ(files().load_string("My_LW_Fighter.txt?tag=fightingStyle"), "BRAWL");  // nothing saved
  // One silver short is refused, and exactly the price is accepted and leaves zero.
  prefs().set_int(keys::Silver, 199);
  screen->Buy_New_Style();
  EXPECT_EQ(plays("Refusal"), 1);
  prefs().set_int(keys::Silver, 200);
  screen->Buy_New_Style();
  EXPECT_EQ(prefs().get_int(keys::Silver), 0);
  // Ownership is recorded under the card's key, Style2, while the fighter's file takes the shown
  // name and the index. Looking for one where the other is stored would find nothing.
  EXPECT_TRUE(files().exists("ALL_MY_COACHESMy_LW_Fighter.txt?tag=Style2"));
  EXPECT_EQ(files().load_string("My_LW_Fighter.txt?tag=fightingStyle"), "STYLE 2");
  EXPECT_EQ(files().load_int("My_LW_Fighter.txt?tag=fightingStyleInt"), 2);
  screen->SwipeStyleR();
  screen->SwipeStyleR();  // round the lightweight range: 3, then 0
  EXPECT_EQ(screen->StyleCounterInt, 0);
}

TEST_F(MoveSetTest, AnUpgradeCostsTenAGoldLevelAndStopsAtTen) {
  auto* screen = open();
  EXPECT_EQ(screen->GoldPrice_Move->text, "10");
  EXPECT_EQ(screen->Base_Damage_Text->text, "15");
  // A move with no entry counts as level 1 and costs ten gold a level, so the first upgrade takes
  // 10 and the next one asks 20.
  prefs().set_int(keys::Gold, 10);
  screen->UpgradeMove();
  EXPECT_EQ(prefs().get_int(keys::Gold), 0);
  EXPECT_EQ(files().load_int("ALL_MY_MOVESMy_LW_Fighter.txt?tag=Jab"), 2);
  EXPECT_EQ(screen->GoldPrice_Move->text, "20");
  screen->UpgradeMove();  // no gold
  EXPECT_EQ(plays("Refusal"), 1);

  // The level is changed behind the screen's back, and pressing the move's button makes it read
  // the file again. Going from 9 to 10 costs 90, which leaves 910. The further press at level 10
  // is refused with the sound and takes nothing.
  files().save("ALL_MY_MOVESMy_LW_Fighter.txt?tag=Jab", 9);
  prefs().set_int(keys::Gold, 1000);
  screen->Move_StandUp_Btn_Pressed(0);
  screen->UpgradeMove();
  EXPECT_EQ(files().load_int("ALL_MY_MOVESMy_LW_Fighter.txt?tag=Jab"), 10);
  EXPECT_FALSE(screen->UpgradeBtnGO->active_self());
  EXPECT_TRUE(screen->Max_Upgrade_GO->active_self());
  EXPECT_EQ(screen->Base_Damage_Text->text, "33");
  screen->UpgradeMove();
  EXPECT_EQ(prefs().get_int(keys::Gold), 910);

  screen->GroundBool = true;  // the ground panel upgrades nothing, silently
  screen->UpgradeMove();
  EXPECT_EQ(prefs().get_int(keys::Gold), 910);
  EXPECT_EQ(plays("Refusal"), 2);
}

TEST_F(MoveSetTest, TheOnlineFighterNeverBecomesTheCareerFighter) {
  // The career fighter is set beforehand so that a write by the online screen would show as a
  // change of this entry. The online fighter's styles also go into a file of their own, apart from
  // those of the career.
  prefs().set_string(keys::Current_Career_Fighter, "My_LW_Fighter");
  auto* screen = open(true);
  EXPECT_EQ(screen->Script_Prefab_Player1.Name, "My_Multiplayer_Fighter");
  EXPECT_EQ(screen->StyleCounterInt, 7);  // the middleweight range
  EXPECT_EQ(prefs().get_string(keys::Current_Career_Fighter), "My_LW_Fighter");
  EXPECT_EQ(screen->owned_styles_file(), "ALL_MY_COACHES_MultiplayerMy_Multiplayer_Fighter");
}

TEST_F(MoveSetTest, TheGroundPanelShowsLevelPriceAndDamageOfItsStyle) {
  auto* ground = scene().create("Ground")->add<GroundMoves>();
  ground->style.Ground_List = {{"Armbar", "Armbar", 20, 0}};
  // The panel is given its fighter by hand, and his name is part of the move file it reads. No
  // frame is run, so each press of the move's button has to read the level and draw the panel
  // itself.
  ground->Script_Prefab_Player1 = *templates().fighters.get("My_LW_Fighter");
  ground->GoldPrice_Move = scene().create("Price")->add<Text>();
  ground->Base_Damage_Text = scene().create("Damage")->add<Text>();
  ground->UpgradeBtnGO = scene().create("Upgrade");
  ground->Max_Upgrade_GO = scene().create("Max");
  ground->Move_StandUp_Btn_Pressed(0);
  EXPECT_EQ(ground->GoldPrice_Move->text, "75");
  EXPECT_EQ(ground->Base_Damage_Text->text, "15");
  // At level 10 the price is still drawn, but the upgrade button gives way to the sign for the
  // highest level.
  files().save("ALL_MY_MOVESMy_LW_Fighter.txt?tag=Armbar", 10);
  ground->Move_StandUp_Btn_Pressed(0);
  EXPECT_EQ(ground->GoldPrice_Move->text, "300");
  EXPECT_FALSE(ground->UpgradeBtnGO->active_self());
  EXPECT_TRUE(ground->Max_Upgrade_GO->active_self());
}

}  // namespace
}  // namespace zub
