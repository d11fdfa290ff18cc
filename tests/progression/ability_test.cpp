// The attribute screen: the factor table, the spend steps, the caps, and what a spend or a training
// gain writes.
#include <gtest/gtest.h>

#include <cmath>

#include "fighter/fighter_file_write.h"
#include "fighter/store_keys.h"
#include "fighter/templates.h"
#include "platform/scene/object.h"
#include "platform/ui/text.h"
#include "progression/ability_rules.h"
#include "progression/abillity_script.h"
#include "progression_fixture.h"

namespace zub {
namespace {

TEST(AbilityRules, TheFactorFallsByNinePerCentAHundredAboveTheFirstHundred) {
  struct Case {
    float value, factor;
  };
  // The exponent is the number of whole hundreds less one, and not below zero: 199.9 still gives
  // 1, 250 gives 0.91 once, and 1999 has 19 hundreds, so 0.91 to the 18th. The values sit on both
  // sides of a hundred to catch rounding instead of truncation.
  const Case cases[] = {{50, 1},
                        {150, 1},
                        {199.9f, 1},
                        {200, 0.91f},
                        {250, 0.91f},
                        {1999, std::pow(0.91f, 18.0f)},
                        {2000, std::pow(0.91f, 19.0f)}};
  for (const Case& c : cases) EXPECT_NEAR(attribute_factor(c.value), c.factor, 1e-5f) << c.value;
}

TEST(AbilityRules, TheStepGrowsWithTheBalance) {
  // Both ends of each band are listed: 1 point up to 100, 5 up to 199, 10 up to 499 and 25 from
  // 500. In these cases the step is no larger than the balance, so a spend cannot take it below
  // zero.
  const std::pair<int, int> cases[] = {{1, 1}, {100, 1}, {101, 5}, {199, 5}, {200, 10}, {499, 10}, {500, 25}};
  for (auto [balance, step] : cases) EXPECT_EQ(spend_step(balance), step) << balance;
}

TEST(AbilityRules, ASpendIsCappedAtTheTemplateAndTrainingOnlyAtTheMost) {
  // The arguments are value, template cap, step and multiplier. Here 150 + 25 would be 175, but
  // the cap holds it at 160.
  EXPECT_FLOAT_EQ(spent_gain(150, 160, 25, 1), 160);  // the whole step is paid all the same
  EXPECT_FLOAT_EQ(spent_gain(250, 2000, 10, 1.5f), 250 + 0.91f * 15);
  // The factor at 1995 is about 0.183, so 250 points of gain become about 46. That passes 2000,
  // which holds even though the template allows 2100.
  EXPECT_FLOAT_EQ(spent_gain(1995, 2100, 25, 10), 2000);
  // The last argument says whether the factor applies. Without it the 0.9 is added whole, while at
  // 599.5 the factor would have cut it to about 0.62.
  EXPECT_NEAR(trained_gain(599.5f, 0.9f, false), 600.4f, 1e-4f);
  EXPECT_FLOAT_EQ(trained_gain(250, 2, true), 250 + 0.91f * 2);
  EXPECT_FLOAT_EQ(trained_gain(1999, 5, false), 2000);
}

class AttributeScreen : public testing::ProgressionTest {
 protected:
  // The templates allow 600 an attribute, 3000 in all, while the owned fighters' files start at
  // 150, which leaves room to spend. The heavyweight class stays empty on purpose for the browsing
  // test.
  AttributeScreen() {
    Templates roster;
    auto fighter = [&](const char* name, WeightClass weight, float each) {
      FighterStats f;
      f.Name = name;
      f.weightclass = weight;
      f.Health = f.Power = f.Stamina = f.Speed = f.Defense = each;
      roster.fighters.add(name, f);
    };
    fighter("Light1", WeightClass::Lightweight, 600);
    fighter("Light2", WeightClass::Lightweight, 600);
    fighter("Middle1", WeightClass::Middleweight, 600);
    set_templates(std::move(roster));
    for (const char* name : {"Light1", "Light2", "Middle1"}) {
      files().save(std::string("ALL_MY_FIGHTERS.txt?tag=") + name, name);
      write_file(name, 150);
    }
    beep = scene().create("Beep");
    give_sound(*beep, "Refusal");
  }
  // A fighter file with every attribute at `each`.
  void write_file(const std::string& name, float each) {
    // Starting from the template keeps the name and weight class. The name must be in the roster,
    // since the lookup is dereferenced unchecked.
    FighterStats f = *templates().fighters.get(name);
    f.Health = f.Power = f.Stamina = f.Speed = f.Defense = each;
    Save_Custom_SaveFile(f, name, {});
  }
  // The frame at the end lets the screen fill itself in, so a test has to store its points, boosts
  // and career fighter before calling this.
  Abillity_Script* open_screen(bool online = false) {
    Object* o = scene().create("Screen");
    auto* s = o->add<Abillity_Script>();
    s->MultiplayerBool = online;
    s->BeepSoundGO = beep;
    s->Max_PermanentBorderGO = scene().create("AllMax");
    s->Max_PermanentBorderGO->set_active(false);
    s->MAX_AbillityPointsBorderGO = scene().create("Max");
    s->MAX_AbillityPointsBorderGO->set_active(false);
    for (auto& value : s->values) value = scene().create("Value")->add<Text>();
    s->Player1TotalStrength = scene().create("Total")->add<Text>();
    frames(1);
    return s;
  }
  float stored(const std::string& name, std::string_view tag) {
    return files().load_float(name + ".txt?tag=" + std::string(tag));
  }
  Object* beep = nullptr;
};

TEST_F(AttributeScreen, ASpendTakesTheStepAndRaisesOneAttributeInTheFile) {
  // A balance of 101 falls in the band of 5, which leaves 96. The file takes the bare 155, and the
  // permanent tenth is added for display alone: 155 + 15.5 shows as 170.5. Storing the shown value
  // would add the boost again at the next reading.
  prefs().set_int(keys::AbillityPoints, 101);
  prefs().set_int("PermanentBoostLight1", 10);
  auto* screen = open_screen();
  EXPECT_EQ(screen->Script_Prefab_Player1.Name, "Light1");
  EXPECT_EQ(screen->values[0]->text, "165.0");  // 150 and a permanent tenth
  EXPECT_EQ(screen->Player1TotalStrength->text, "825");
  screen->ADD_Abillity_Points_Power();
  EXPECT_EQ(prefs().get_int(keys::AbillityPoints), 96);
  EXPECT_FLOAT_EQ(stored("Light1", tags::Power), 155);
  EXPECT_FLOAT_EQ(stored("Light1", tags::Health), 150);
  EXPECT_EQ(screen->values[1]->text, "170.5");
}

TEST_F(AttributeScreen, RefusalsComeInOrderAndStoreNothing) {
  write_file("Light1", 600);  // at the template's sum
  prefs().set_int(keys::AbillityPoints, 500);
  auto* screen = open_screen();
  screen->ADD_Abillity_Points_Health();
  EXPECT_TRUE(screen->Max_PermanentBorderGO->active_self());
  EXPECT_EQ(prefs().get_int(keys::AbillityPoints), 500);

  Save_Custom_SaveFile(screen->Script_Prefab_Player1, "Light1", {});
  // The sum drops to 2500, under the template's 3000, so the first refusal no longer applies and
  // Health at 600 meets its own cap instead.
  screen->Script_Prefab_Player1.Stamina = 100;  // the sum below, Health at its cap
  screen->ADD_Abillity_Points_Health();
  EXPECT_TRUE(screen->MAX_AbillityPointsBorderGO->active_self());

  // Stamina at 100 is below both limits, so the empty balance alone can refuse this press. Each of
  // the three refusals plays the sound once.
  prefs().set_int(keys::AbillityPoints, 0);
  screen->ADD_Abillity_Points_Stamina();
  EXPECT_FLOAT_EQ(screen->Script_Prefab_Player1.Stamina, 100);
  EXPECT_EQ(plays("Refusal"), 3);
}

TEST_F(AttributeScreen, BrowsingMakesTheShownFighterTheCareerFighterAndAnEmptyClassDoesNothing) {
  // The stored career fighter decides which weight class and which fighter the screen opens on.
  prefs().set_string(keys::Current_Career_Fighter, "Middle1");
  auto* screen = open_screen();
  EXPECT_EQ(screen->WeightClass_Counter, 1);
  EXPECT_EQ(screen->Script_Prefab_Player1.Name, "Middle1");
  screen->ChangeWeightClass(0);
  screen->Player1SwipeR();
  EXPECT_EQ(prefs().get_string(keys::Current_Career_Fighter), "Light2");
  EXPECT_EQ(prefs().get_string(keys::Player1), "Light2");
  screen->Player1SwipeR();
  EXPECT_EQ(screen->Script_Prefab_Player1.Name, "Light1");
  // With nobody in the class, the shown fighter must stay as he was, and the arrow must not index
  // into an empty list.
  screen->ChangeWeightClass(2);  // no heavyweights
  screen->Player1SwipeL();
  EXPECT_EQ(screen->Script_Prefab_Player1.Name, "Light1");
}

TEST_F(AttributeScreen, TheRelayKnowsTheFiveNamesOnly) {
  prefs().set_int(keys::AbillityPoints, 50);
  auto* screen = open_screen();
  auto* relay = scene().create("Relay")->add<Send_Training>();
  relay->trainingScript = screen;
  // The relay matches the spelling "Defence", although the file's tag is Defense. An unmatched
  // name costs no points, and the matched one spends a step of 1 from the 50.
  relay->To_Add_Attribut = "Defense";
  relay->Add_training_P();
  EXPECT_EQ(prefs().get_int(keys::AbillityPoints), 50);
  relay->To_Add_Attribut = "Defence";
  relay->Add_training_P();
  EXPECT_FLOAT_EQ(stored("Light1", tags::Defense), 151);
}

}  // namespace
}  // namespace zub
