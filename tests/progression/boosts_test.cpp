// Boosts: the wallet's count, putting boosts on the next fight's fighter, and his boosted labels.
#include "progression/boosts.h"

#include <gtest/gtest.h>

#include "fighter/store_keys.h"
#include "platform/scene/object.h"
#include "platform/ui/text.h"
#include "progression_fixture.h"

namespace zub {
namespace {

class BoostsTest : public testing::ProgressionTest {
 protected:
  // The labels start with marker text, so a test can tell a label that was left alone from one
  // that was redrawn. The count is written to the Text on the same object as the component, and
  // the refusal sound sits there too.
  BoostsTest() {
    prefs().set_string(keys::Player1, "My_LW_Fighter");
    record.Name = "My_LW_Fighter";
    record.Health = 500;
    record.Stamina = 400;
    record.Power = record.Speed = record.Defense = 100;
    Object* label = scene().create("BoostCount");
    label->add<Text>();
    give_sound(*label, "Refusal");
    boosts = label->add<Boosts>();
    boosts->UnlockBorder_GO = scene().create("Lock");
    boosts->UnlockBorder_GO->set_active(false);
    boosts->InfoBorder = scene().create("Info");
    boosts->InfoBorder->set_active(false);
    for (Text** t : {&boosts->Health_Text, &boosts->Stamina_Text, &boosts->Power_Text, &boosts->Speed_Text,
                     &boosts->Defence_Text, &boosts->TotalStrength_Text}) {
      *t = scene().create("Label")->add<Text>();
      (*t)->text = "as drawn";
    }
    boosts->SelectionScript = [this] { return &record; };
  }
  // The default of -1 tells a fighter whose file has no boost entry from one with a stored count
  // of zero.
  int on_fighter() { return files().load_int("My_LW_Fighter.txt?tag=Boosts", -1); }
  const std::string& count() { return boosts->object().get<Text>()->text; }

  FighterStats record;
  Boosts* boosts = nullptr;
};

TEST_F(BoostsTest, APressMovesOneBoostFromTheWalletOntoTheFighterAndRedrawsHisLabels) {
  // One boost is worth 1 % and the permanent one 10 %. Both shares are taken from the bare value
  // and added, so 500 gives 5 + 50 more, where compounding would give 555.5. The total is the bare
  // 1200 with 11 %, which is 1332.
  prefs().set_int(keys::Boosts, 3);
  prefs().set_int("PermanentBoostMy_LW_Fighter", 10);
  frames(1);
  EXPECT_EQ(count(), "3");
  boosts->Add_Boost_Points();
  EXPECT_EQ(on_fighter(), 1);
  EXPECT_EQ(prefs().get_int(keys::Boosts), 2);
  EXPECT_EQ(count(), "2");
  EXPECT_EQ(boosts->Health_Text->text, "555");  // 500 + 1 % + 10 %
  EXPECT_EQ(boosts->TotalStrength_Text->text, "1332");
  EXPECT_EQ(plays("Refusal"), 0);
}

TEST_F(BoostsTest, EachAttributeTakesItsShareFromItself) {
  // Two boosts and the permanent tenth make 12 %. Unequal attributes show that each uses its own
  // base: 400 gains 48 and 600 gains 72.
  files().save("My_LW_Fighter.txt?tag=Boosts", 2);
  record.Health = 600;
  prefs().set_int("PermanentBoostMy_LW_Fighter", 10);
  boosts->CalcAndShow_Boosts();
  EXPECT_EQ(boosts->Stamina_Text->text, "448");
  EXPECT_EQ(boosts->Health_Text->text, "672");
}

TEST_F(BoostsTest, TheTenthBoostIsTheLastAndTheNextPressOnlyExplains) {
  prefs().set_int(keys::Boosts, 5);
  // At nine the press still succeeds and takes one of the five from the wallet. At ten the next
  // press is refused with four left, so it is the fighter's limit that opens the explanation and
  // not a lack of boosts.
  files().save("My_LW_Fighter.txt?tag=Boosts", 9);
  frames(1);
  boosts->Add_Boost_Points();
  EXPECT_EQ(on_fighter(), 10);
  EXPECT_FALSE(boosts->InfoBorder->active_self());
  boosts->Add_Boost_Points();
  EXPECT_EQ(on_fighter(), 10);
  EXPECT_EQ(prefs().get_int(keys::Boosts), 4);
  EXPECT_TRUE(boosts->InfoBorder->active_self());
  EXPECT_EQ(plays("Refusal"), 1);
}

TEST_F(BoostsTest, AnEmptyWalletOrALockedFighterIsRefusedAndNothingIsStored) {
  frames(1);
  boosts->Add_Boost_Points();  // nothing in the wallet
  EXPECT_EQ(on_fighter(), -1);
  EXPECT_FALSE(boosts->InfoBorder->active_self());
  EXPECT_EQ(plays("Refusal"), 1);

  // The wallet is filled first so that the lock is the one remaining reason to refuse. The count
  // of five afterwards shows that the refused press took nothing.
  boosts->CalcBoost(5);
  boosts->UnlockBorder_GO->set_active(true);
  boosts->Add_Boost_Points();
  EXPECT_EQ(on_fighter(), -1);
  EXPECT_EQ(prefs().get_int(keys::Boosts), 5);
  EXPECT_EQ(plays("Refusal"), 2);
}

TEST_F(BoostsTest, AFighterNeverBoostedKeepsTheScreensLabelsEvenWithAPermanentBoost) {
  // The file has no boost entry, and the permanent boost in the preferences does not by itself
  // cause a redraw.
  prefs().set_int("PermanentBoostMy_LW_Fighter", 10);
  boosts->CalcAndShow_Boosts();
  EXPECT_EQ(boosts->Health_Text->text, "as drawn");
}

TEST_F(BoostsTest, CalcBoostAddsItsArgumentAndZeroOnlyRedraws) {
  boosts->CalcBoost(5);
  EXPECT_EQ(prefs().get_int(keys::Boosts), 5);
  EXPECT_EQ(count(), "5");
  // Writing the preference directly leaves the label at 5. Adding zero reads the wallet again and
  // draws 7 without changing it.
  prefs().set_int(keys::Boosts, 7);  // a store added to the wallet itself
  boosts->CalcBoost(0);
  EXPECT_EQ(count(), "7");
  EXPECT_EQ(prefs().get_int(keys::Boosts), 7);
}

}  // namespace
}  // namespace zub
