// The record's derived values: attack-id lists, style data, weight text and hair colour.
#include <gtest/gtest.h>

#include "fighter/fighter_stats.h"
#include "log_capture.h"

namespace zub {
namespace {

using testing::LogCapture;

// A record with no slot set must yield two empty lists: an empty slot adds no placeholder id that
// later code would have to skip.
TEST(FighterStats, EmptySlotsGiveEmptyAttackLists) {
  FighterStats f;
  f.CalcAvaiblePunches();
  EXPECT_TRUE(f.SuperPunchesList.empty());
  EXPECT_TRUE(f.SuperKicksList.empty());
}

// Each slot has its own enum, so one number means different attacks in different slots. Value 22
// gives kick 60 in slot 1 but 41 in slot 7, so a single table shared by the slots would fail here.
TEST(FighterStats, AttackIdsFollowSlotOrderAndEachSlotsOwnNumbering) {
  FighterStats f;
  f.superpunches1 = SuperPunches1::OverheadJumpPunch;
  f.superpunches4 = SuperPunches4::SuperJab;
  f.superpunches6 = SuperPunches6::SuperManPunch;  // shares 108 with slot 1's jump punch
  f.superpunches7 = SuperPunches7::SuperHook;
  f.superkicks1 = static_cast<SuperKicks1>(22);  // LeftFrontKick_60 in the slot with the Chapaeu kick
  f.superkicks2 = SuperKicks2::JumpingKneeKick_31;
  f.superkicks4 = SuperKicks4::KneeKick_40;
  f.superkicks7 = static_cast<SuperKicks7>(22);  // SwitchKick_41
  f.CalcAvaiblePunches();
  f.CalcAvaiblePunches();  // recomputed, not appended
  // Ids come in slot order, 1, 4, 6, 7, with no gap for the unset slots between them. Id 108
  // stands twice because two slots name it; repeats are kept, not merged.
  EXPECT_EQ(f.SuperPunchesList, (std::vector<std::int32_t>{108, 115, 108, 116}));
  EXPECT_EQ(f.SuperKicksList, (std::vector<std::int32_t>{60, 31, 40, 41}));
}

// A bad value costs only its own slot: kick slot 2 adds nothing, yet slot 3 behind it still gives
// 13.
TEST(FighterStats, SlotValueOutsideItsListIsLoggedAndSkipped) {
  FighterStats f;
  f.superkicks2 = static_cast<SuperKicks2>(22);  // slot 2 ends at 21
  f.superpunches3 = static_cast<SuperPunches3>(-1);
  f.superkicks3 = SuperKicks3::LowKick_13;
  LogCapture log;
  f.CalcAvaiblePunches();
  // Reading the text closes the capture, so it has to come after the call whose output is checked.
  EXPECT_NE(log.text().find("NOTHING"), std::string::npos);
  EXPECT_TRUE(f.SuperPunchesList.empty());
  EXPECT_EQ(f.SuperKicksList, (std::vector<std::int32_t>{13}));
}

TEST(FighterStats, StyleDataPerStyle) {
  struct Case {
    FightingStyle style;
    const char* text;
    float ground;
    int steps;
    const char* grappling;
  };
  // Ground share and step count vary together here: 20 goes with 1 step, while 50 and 60 go with
  // 3.
  const Case cases[] = {
      {FightingStyle::Kickboxing, "KICKBOXING", 20, 1, "CD"},
      {FightingStyle::Kickboxing_Brawl, "KICKBOXING BRAWL", 50, 3, "CD"},
      {FightingStyle::K1, "K1", 60, 3, "CD"},
      {FightingStyle::Muay_Thai, "MUAY THAI", 20, 1, "CK"},
      {FightingStyle::Muay_Thai_Extreme, "MUAY THAI EXTREME", 20, 1, "CK"},
  };
  for (const auto& c : cases) {
    FighterStats f;
    f.fightingStyle = c.style;
    f.Fighting_Style();
    // The second call shows that the order list is rebuilt. If it were appended to, it would hold
    // 20 entries instead of the 10 compared below.
    f.Fighting_Style();
    SCOPED_TRACE(c.text);
    EXPECT_EQ(f.FightinStyle_String, c.text);
    EXPECT_EQ(f.GroundPercentage, c.ground);
    EXPECT_EQ(f.GroundStepsInt, c.steps);
    EXPECT_EQ(f.FightingStyle_Order_List,
              (std::vector<std::string>{"K", "P", "K", "K", "P", "K", "K", "P", "K", c.grappling}));
    EXPECT_EQ(f.PunchDmg, 1);
    EXPECT_EQ(f.SpecialKickDmg, 1);
    EXPECT_EQ(f.SpecialPunchDmg, 1);
  }
}

TEST(FighterStats, UnknownStyleKeepsThePreviousStyleData) {
  FighterStats f;
  f.fightingStyle = FightingStyle::K1;
  f.Fighting_Style();
  // Nine matches no style. The order list is emptied all the same, while the text, ground share
  // and steps keep the K1 values, so after a bad style the record is partly old and partly empty.
  f.fightingStyle = static_cast<FightingStyle>(9);
  LogCapture log;
  f.Fighting_Style();
  EXPECT_NE(log.text().find("NOTHING"), std::string::npos);
  EXPECT_TRUE(f.FightingStyle_Order_List.empty());
  EXPECT_EQ(f.FightinStyle_String, "K1");
  EXPECT_EQ(f.GroundPercentage, 60);
  EXPECT_EQ(f.GroundStepsInt, 3);
}

TEST(FighterStats, WeightTextComesFromTheClassAndUnknownClassKeepsIt) {
  FighterStats f;
  f.weightclass = WeightClass::Heavyweight;
  f.Weight_Classes();
  EXPECT_EQ(f.WeightClassString, "Heavyweight");
  EXPECT_EQ(f.WeightClass_List, std::vector<std::string>{"Heavyweight"});
  // Three matches no class. The list is emptied before the class is looked up or in spite of it,
  // while the text stays at the last known class.
  f.weightclass = static_cast<WeightClass>(3);
  LogCapture log;
  f.Weight_Classes();
  EXPECT_EQ(log.text().find("NOTHING"), std::string::npos);  // not even logged
  EXPECT_TRUE(f.WeightClass_List.empty());
  EXPECT_EQ(f.WeightClassString, "Heavyweight");
}

// Builds the expected colour from 0 to 255 channels with alpha 1. The tests compare with exact
// equality, so the palette must reach the same floats, 69 / 255.0f for 69 for example; a rounded
// 0.27 would not match.
glm::vec4 rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }

// Either switch call picks a palette index and ColorSwitchFunc then turns it into HairColorSetup.
// Hair and beard write to that one field, so a caller must use the colour before running the other
// pair.
TEST(FighterStats, HairAndBeardShareThePalette) {
  FighterStats f;
  f.haircolor = HairColor::Medium_Blond;
  f.HairColorSwitch();
  f.ColorSwitchFunc();
  EXPECT_EQ(f.HairColorSetup, rgb(255, 233, 169));  // the same as Blond_Light
  f.haircolor = HairColor::Orange;
  f.HairColorSwitch();
  f.ColorSwitchFunc();
  EXPECT_EQ(f.HairColorSetup, rgb(165, 107, 70));
  f.beardColor = BeardColor::Green;
  f.BeardColorSwitch();
  f.ColorSwitchFunc();
  EXPECT_EQ(f.ColorSwitchInt, 14);
  EXPECT_EQ(f.HairColorSetup, rgb(69, 176, 69));
}

TEST(FighterStats, UnknownHairOrBeardColourKeepsTheLastColour) {
  FighterStats f;
  f.haircolor = HairColor::Black;
  f.HairColorSwitch();
  f.haircolor = static_cast<HairColor>(15);
  // Neither an unknown hair value nor a beard of Nothing may move the index, so the black set up
  // above is still what ColorSwitchFunc finds.
  f.beardColor = BeardColor::Nothing;
  LogCapture log;
  f.HairColorSwitch();
  f.BeardColorSwitch();
  f.ColorSwitchFunc();
  EXPECT_NE(log.text().find("NOTHING"), std::string::npos);
  EXPECT_EQ(f.HairColorSetup, rgb(13, 13, 13));
  // Sets the index directly to cover ColorSwitchFunc's own handling of a value outside the
  // palette, which the two switch calls above do not reach.
  f.ColorSwitchInt = -1;
  f.ColorSwitchFunc();
  EXPECT_EQ(f.HairColorSetup, rgb(13, 13, 13));
}

}  // namespace
}  // namespace zub
