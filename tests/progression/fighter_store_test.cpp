// The fighter store: what is on sale, what a purchase writes, and which fighter shows next.
#include "progression/fighter_store.h"

#include <gtest/gtest.h>

#include "fighter/store_keys.h"
#include "fighter/templates.h"
#include "platform/scene/object.h"
#include "platform/ui/text.h"
#include "progression_fixture.h"

namespace zub {
namespace {

class FighterStoreTest : public testing::ProgressionTest {
 protected:
  // Each fighter's attributes add up to 3500, so a start at a tenth shows as 350. The one marked
  // as not available must stay out of the list although he is in the roster.
  FighterStoreTest() {
    Templates roster;
    for (const char* name : {"A", "B", "C", "D", "NotSold"}) {
      FighterStats f;
      f.Name = name;
      f.ShownName = name;
      // The view makes this compare the characters. Two plain char pointers would compare
      // addresses.
      f.Avaible_Store = std::string_view(name) != "NotSold";
      f.Price = 1000;
      f.Health = 800;
      f.Power = 600;
      f.Stamina = 700;
      f.Speed = 500;
      f.Defense = 900;
      roster.fighters.add(name, f);
    }
    set_templates(std::move(roster));
    beep = scene().create("Beep");
    give_sound(*beep, "Refusal");
  }
  // The labels and the refusal sound are wired before the frame in which the store lists its
  // fighters, so gold and owned fighters may be set before or after this call only as the test
  // needs them.
  Store_Fighter* open_store() {
    Object* o = scene().create("Store");
    give_sound(*o, "Success");
    auto* s = o->add<Store_Fighter>();
    s->BeepSound = beep;
    s->labels.name = scene().create("Name")->add<Text>();
    s->TotalStartStrength = scene().create("Start")->add<Text>();
    s->TotalEndStrength = scene().create("End")->add<Text>();
    s->sold_out = scene().create("AllOwned");
    s->sold_out->set_active(false);
    frames(1);
    return s;
  }
  Object* beep = nullptr;
};

TEST_F(FighterStoreTest, TheGoldMustExceedThePriceAndTheNewFighterStartsAtATenth) {
  auto* store = open_store();
  EXPECT_EQ(store->AllAvaibleFighters, (std::vector<std::string>{"A", "B", "C", "D"}));
  EXPECT_EQ(store->TotalStartStrength->text, "350");
  EXPECT_EQ(store->TotalEndStrength->text, "3500");
  // Gold equal to the price is refused, and one more coin is enough and leaves 1. The packs and
  // coaches differ here, as they sell at exactly their price.
  prefs().set_int(keys::Gold, 1000);
  store->BuyFighter();
  EXPECT_EQ(plays("Refusal"), 1);
  EXPECT_FALSE(files().exists("ALL_MY_FIGHTERS.txt?tag=A"));

  prefs().set_int(keys::Gold, 1001);
  store->BuyFighter();
  EXPECT_EQ(prefs().get_int(keys::Gold), 1);
  EXPECT_EQ(files().load_string("ALL_MY_FIGHTERS.txt?tag=A"), "A");
  EXPECT_EQ(prefs().get_string(keys::Current_Career_Fighter), "A");
  EXPECT_EQ(prefs().get_string(keys::Player1), "A");
  // The file holds a tenth of each template value: 80 from 800 and 90 from 900.
  EXPECT_FLOAT_EQ(files().load_float("A.txt?tag=Health"), 80);
  EXPECT_FLOAT_EQ(files().load_float("A.txt?tag=Defense"), 90);
  EXPECT_EQ(plays("Success"), 1);
}

TEST_F(FighterStoreTest, ABuyShowsTheFighterTwoPlacesBackWrappingToTheLast) {
  prefs().set_int(keys::Gold, 100000);
  auto* store = open_store();
  // C stands at index 2. Once he is removed the index goes back two places to 0, which is A.
  // Buying A from index 0 would go below zero, so it wraps to the end of B and D.
  store->SwipeRight();
  store->SwipeRight();  // C
  store->BuyFighter();
  EXPECT_EQ(store->AllAvaibleFighters, (std::vector<std::string>{"A", "B", "D"}));
  EXPECT_EQ(store->Script_Prefab_Player1.Name, "A");
  store->BuyFighter();  // A: the last one shows
  EXPECT_EQ(store->Script_Prefab_Player1.Name, "D");

  auto* later = open_store();  // owned fighters are not offered again
  EXPECT_EQ(later->AllAvaibleFighters, (std::vector<std::string>{"B", "D"}));
}

TEST_F(FighterStoreTest, WithEveryFighterOwnedTheStoreSaysSo) {
  for (const char* name : {"A", "B", "C", "D"})
    files().save(std::string("ALL_MY_FIGHTERS.txt?tag=") + name, name);
  // With ample gold, the empty list is what stops the purchase, and neither the buy nor the swipe
  // may index into it.
  prefs().set_int(keys::Gold, 100000);
  auto* store = open_store();
  EXPECT_TRUE(store->sold_out->active_self());
  store->BuyFighter();
  store->SwipeLeft();
  EXPECT_EQ(prefs().get_int(keys::Gold), 100000);
}

}  // namespace
}  // namespace zub
