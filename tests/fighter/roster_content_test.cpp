// The game's roster: the sizes that the store, the quick fights and a career ladder need in each class.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "fighter/templates.h"

namespace zub {
namespace {

float total(const FighterStats& f) { return f.Health + f.Power + f.Speed + f.Stamina + f.Defense; }

// A fighter that a career of `weight` may meet: not an editable slot and not kept out of careers.
bool career_opponent(const FighterStats& f, WeightClass weight) {
  return f.weightclass == weight && !f.Not_In_Career && !f.Your_Customize_Fighter_LW &&
         !f.Your_Customize_Fighter_MW && !f.Your_Customize_Fighter_HW;
}

TEST(RosterContent, EachClassHasTheStoreTheQuickFightsAndALadderNeed) {
  const Templates t = load_templates(ZUB_CONTENT_DIR);
  for (WeightClass weight : {WeightClass::Lightweight, WeightClass::Middleweight}) {
    SCOPED_TRACE(static_cast<int>(weight));
    int named = 0, generic = 0, quick = 0;
    for (const FighterStats& f : t.fighters.all()) {
      if (!career_opponent(f, weight)) continue;
      quick += f.QuickFight;
      if (f.Avaible_Store) {
        ++named;
        EXPECT_GE(total(f), 3000) << f.Name;
        EXPECT_LE(total(f), 10000) << f.Name;
        EXPECT_GT(f.Price, 0) << f.Name;
      } else {
        ++generic;
        EXPECT_GE(total(f), 400) << f.Name;
        EXPECT_LE(total(f), 1500) << f.Name;
      }
    }
    // The ladder starts its named stages at n - (100 - 6n) / 5, which is negative below nine named fighters,
    // and its generic stages cycle a shuffled list that needs two fighters or more.
    EXPECT_EQ(named, 12);
    EXPECT_EQ(generic, 14);
    EXPECT_GE(quick, 10);
  }
}

TEST(RosterContent, NamedFightersTheGameCallsByNameExist) {
  const Templates t = load_templates(ZUB_CONTENT_DIR);
  for (const char* name : {"Vusk", "Amrado", "Kelvas", "Ruvenhal", "Velkra", "Zelvo"})
    EXPECT_NE(t.fighters.get(name), nullptr) << name;
  ASSERT_TRUE(t.fighters.get("Zelvo") && t.fighters.get("Velkra") && t.fighters.get("Kelvas"));
  EXPECT_EQ(t.fighters.get("Zelvo")->Surname, "Varr");  // the one fighter with his own strike sounds
  EXPECT_EQ(t.fighters.get("Velkra")->weightclass, WeightClass::Lightweight);  // quick fights skip him there
  const FighterStats& k = *t.fighters.get("Kelvas");
  const int punches = (k.superpunches1 != SuperPunches1::None) + (k.superpunches2 != SuperPunches2::None) +
                      (k.superpunches3 != SuperPunches3::None) + (k.superpunches4 != SuperPunches4::None) +
                      (k.superpunches5 != SuperPunches5::None) + (k.superpunches6 != SuperPunches6::None) +
                      (k.superpunches7 != SuperPunches7::None);
  const int kicks = (k.superkicks1 != SuperKicks1::None) + (k.superkicks2 != SuperKicks2::None) +
                    (k.superkicks3 != SuperKicks3::None) + (k.superkicks4 != SuperKicks4::None) +
                    (k.superkicks5 != SuperKicks5::None) + (k.superkicks6 != SuperKicks6::None) +
                    (k.superkicks7 != SuperKicks7::None);
  EXPECT_GE(punches, 2);
  EXPECT_GE(kicks, 2);
}

// Fighters of one class are told apart at a glance: no two share skin, hair, gloves and shorts.
TEST(RosterContent, NoTwoFightersLookAlike) {
  const Templates t = load_templates(ZUB_CONTENT_DIR);
  std::set<std::string> looks;
  for (const FighterStats& f : t.fighters.all()) {
    if (f.Your_Customize_Fighter_LW || f.Your_Customize_Fighter_MW || f.Your_Customize_Fighter_HW ||
        f.Not_In_Career)
      continue;
    const std::string look = std::to_string(static_cast<int>(f.weightclass)) + f.Skin_Name + f.Hair_Name +
                             f.Gloves_Name + f.Shorts_Name;
    EXPECT_TRUE(looks.insert(look).second) << f.Name << " looks like another fighter: " << look;
  }
}

}  // namespace
}  // namespace zub
