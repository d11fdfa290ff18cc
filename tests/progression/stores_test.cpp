// The pack, coach and item stores: what a purchase takes and gives, what is refused, and what the
// arrows show.
#include <gtest/gtest.h>

#include "fighter/game_modes.h"
#include "fighter/store_keys.h"
#include "fighter/templates.h"
#include "fighter/wallet_labels.h"
#include "platform/scene/object.h"
#include "platform/storage/cached_stores.h"
#include "platform/ui/text.h"
#include "progression/coach_store.h"
#include "progression/item_store.h"
#include "progression/pack_store.h"
#include "progression_fixture.h"

namespace zub {
namespace {

class StoresTest : public testing::ProgressionTest {
 protected:
  // Each wallet label is an object with a Text and the script that draws the balance into it. The
  // stores get the objects and redraw the labels through them after a purchase.
  StoresTest() {
    gold = scene().create("Gold");
    gold->add<Text>();
    gold->add<GlobalGoldScript>();
    silver = scene().create("Silver");
    silver->add<Text>();
    silver->add<GlobalExpScript>();
    beep = scene().create("Beep");
    give_sound(*beep, "Refusal");
  }
  // Builds any store that has these three fields and passes the arguments on to its constructor.
  // The success sound sits on the store's own object and the refusal on a separate one, so the
  // tests can count them apart. Packs or items are left to the caller, and the scene's object
  // holds the component.
  template <class Store, class... Args>
  Store* store(Args&&... args) {
    Object* o = scene().create("Store");
    give_sound(*o, "Success");
    auto* s = o->add<Store>(std::forward<Args>(args)...);
    s->Gold_GO = gold;
    s->Global_Silver = silver;
    s->BeepSoundGO = beep;
    return s;
  }
  static std::string shown(Object* label) { return label->get<Text>()->text; }

  Object* gold = nullptr;
  Object* silver = nullptr;
  Object* beep = nullptr;
};

TEST_F(StoresTest, APackIsBoughtWithItsCurrencyAtExactlyItsPriceAndRedrawsBothLabels) {
  // The gold is exactly the price of the first pack, so the purchase must go through and leave
  // zero. The 7 points already held show that the pack's 50 are added to them and do not replace
  // them.
  prefs().set_int(keys::Gold, 500);
  prefs().set_int(keys::AbillityPoints, 7);
  auto* points = store<Abilities_Store>();
  points->packs = {{500, 50}, {900, 100}};
  Object* credited = scene().create("Points");
  credited->add<Text>();
  auto* points_label = credited->add<GlobalAbillityPoints>();
  // Adding zero points redraws the label from the wallet. The store has already credited them, so
  // passing the pack's size here would count it twice.
  points->redraw_credited = [points_label] { points_label->CalcAbillityPoints(0); };
  frames(1);
  points->BuyThisAbillityPoints();
  EXPECT_EQ(prefs().get_int(keys::Gold), 0);
  EXPECT_EQ(prefs().get_int(keys::AbillityPoints), 57);
  EXPECT_EQ(shown(gold), "0");
  EXPECT_EQ(shown(credited), "57");
  EXPECT_EQ(plays("Success"), 1);
  points->BuyThisAbillityPoints();  // the same pack, now too dear
  EXPECT_EQ(prefs().get_int(keys::AbillityPoints), 57);
  EXPECT_EQ(plays("Refusal"), 1);
}

TEST_F(StoresTest, EachPackStorePaysAndCreditsItsOwnEntries) {
  struct Case {
    PackStore* store;
    std::string_view pays, credits;
  };
  // Ability points and permanent boosts are paid in gold, boosts and training tickets in silver.
  // Each store credits a different entry, so each count starts at zero although the rows share one
  // wallet.
  const Case cases[] = {{store<Abilities_Store>(), keys::Gold, keys::AbillityPoints},
                        {store<PermanentBoost>(), keys::Gold, keys::PermanentBoosts},
                        {store<Boost_Script_Store>(), keys::Silver, keys::Boosts},
                        {store<TicketScript>(), keys::Silver, keys::TrainingTickets}};
  for (const Case& c : cases) {
    // One short of the price must credit nothing. With 150 the price of 100 comes off and 50
    // stays. The buy needs no frame or opened panel, since the first pack is the one selected from
    // the start.
    prefs().set_int(c.pays, 99);
    c.store->packs = {{100, 3}};
    c.store->buy();
    EXPECT_EQ(prefs().get_int(c.credits), 0) << c.credits;  // one short of the price
    prefs().set_int(c.pays, 150);
    c.store->buy();
    EXPECT_EQ(prefs().get_int(c.pays), 50) << c.credits;
    EXPECT_EQ(prefs().get_int(c.credits), 3) << c.credits;
  }
}

TEST_F(StoresTest, ThePackArrowsWrapAndThePanelOpensOnTheFirstPack) {
  auto* tickets = store<TicketScript>();
  tickets->packs = {{100, 1}, {400, 5}, {700, 10}};
  tickets->price_text = scene().create("Price")->add<Text>();
  tickets->count_text = scene().create("Count")->add<Text>();
  tickets->Activate_Visual_Store();
  EXPECT_EQ(tickets->price_text->text, "100");
  EXPECT_EQ(tickets->count_text->text, "X1");
  // Left from the first of three packs wraps to the last, which gives 10, and right from there
  // wraps back to the first.
  tickets->SwipeLeftTickets();
  EXPECT_EQ(tickets->count_text->text, "X10");
  tickets->SwipeRightTickets();
  EXPECT_EQ(tickets->price_text->text, "100");

  // A store without packs has to ignore both the arrow and the buy, even with silver to spend,
  // because there is no entry to index.
  auto* empty = store<Boost_Script_Store>();
  prefs().set_int(keys::Silver, 1000);
  empty->SwipeRightBoosts();
  empty->BuyThisBoost();
  EXPECT_EQ(prefs().get_int(keys::Silver), 1000);
}

TEST_F(StoresTest, ACoachIsBoughtOnceForGoldAndStaysOwned) {
  prefs().set_int(keys::Gold, 300);
  prefs().set_int(keys::Silver, 5000);
  // Called twice to stand for two visits: the second store shares nothing with the first but the
  // saved files and the labels. Each coach has an owned sign, hidden at first, and a buy button at
  // the same index as his entry.
  auto make = [this] {
    Object* o = scene().create("Coaches");
    give_sound(*o, "Success");
    auto* coaches = o->add<BuyCoach>();
    coaches->AllSyles = {{"Coach_K1", 300}, {"Coach_Thai", 400}};
    for (int i = 0; i < 2; ++i) {
      coaches->OwnedText.push_back(scene().create("Owned"));
      coaches->OwnedText.back()->set_active(false);
      coaches->Coaches.push_back(scene().create("Buy"));
    }
    coaches->GlobalGoldGO = gold;
    coaches->BeepSoundGO = beep;
    return coaches;
  };
  auto* coaches = make();
  frames(1);
  // The dearer coach is tried first, while the gold still covers just the other one. The silver
  // must stay at 5000 throughout, as coaches are paid in gold.
  coaches->Buy_Coach_Store(1);  // 400 gold, 300 held
  EXPECT_EQ(plays("Refusal"), 1);
  coaches->Buy_Coach_Store(0);
  EXPECT_EQ(prefs().get_int(keys::Gold), 0);
  EXPECT_EQ(prefs().get_int(keys::Silver), 5000);
  EXPECT_TRUE(coaches->OwnedText[0]->active_self());
  EXPECT_FALSE(coaches->Coaches[0]->active_self());
  // The gold is filled up again so that the second attempt can be refused for ownership alone.
  prefs().set_int(keys::Gold, 1000);
  coaches->Buy_Coach_Store(0);
  EXPECT_EQ(prefs().get_int(keys::Gold), 1000);
  EXPECT_EQ(plays("Refusal"), 2);

  // In its first frame the new store reads the earlier purchase from the files and hides that buy
  // button.
  auto* later = make();  // a later visit
  frames(1);
  EXPECT_EQ(later->Owned_Coach, (std::vector<bool>{true, false}));
  EXPECT_FALSE(later->Coaches[0]->active_self());
}

TEST_F(StoresTest, AStoreSceneMakesTheNextFightAQuickFight) {
  // The mode is set to something else first, so that the change made in the component's first
  // frame can be seen.
  save_game_mode(GameMode::LW_Challenge);
  scene().create("Reset")->add<reset_GoldStore>();
  frames(1);
  EXPECT_EQ(current_game_mode(), GameMode::QuickFight);
}

class ItemStoresTest : public StoresTest {
 protected:
  // The shorts cover each pricing: gold, silver and both. The other three are left out as free
  // from the start, kept out of the store or without a name. The gloves mix two kinds in one
  // folder, and the hairs hold one marked as not in the store and one without a price.
  ItemStoresTest() {
    Templates catalogue;
    // Items are stored under their own name, the same name that a purchase later writes as the key
    // in the list of owned items.
    auto folder = [](std::string_view name, std::vector<SkinScript> items) {
      TemplateFolder<SkinScript> f{std::string(name)};
      for (auto& item : items) f.add(item.NameString, item);
      return f;
    };
    catalogue.items.push_back(
        folder(kShortsFolder, {{.Gold_PriceInt = 100, .NameString = "A"},
                               {.Silver_PriceInt = 50, .NameString = "B"},
                               {.Gold_PriceInt = 30, .Silver_PriceInt = 5, .NameString = "C"},
                               {.AvaibleByStart = true, .NameString = "Free"},
                               {.Gold_PriceInt = 10, .NotInStore = true, .NameString = "Kept"},
                               {.Gold_PriceInt = 10, .NameString = ""}}));
    catalogue.items.push_back(
        folder(kGlovesFolder, {{.Gold_PriceInt = 10, .NameString = "Box1"},
                               {.Gold_PriceInt = 10, .NameString = "Box2"},
                               {.Gold_PriceInt = 10, .MuayThai = true, .NameString = "Thai1"}}));
    catalogue.items.push_back(folder(
        kHairsFolder,
        {{.Gold_PriceInt = 10, .NotInStore = true, .NameString = "Mohawk"}, {.NameString = "Unpriced"}}));
    set_templates(std::move(catalogue));
    prefs().set_string(keys::Player1, "My_LW_Fighter");
  }
  // Adds what the item stores have beyond the common part: a price label for each currency, a sign
  // for when everything is owned, and a preview that records the names instead of dressing a
  // model. The stores list their items in the next frame, so a test runs one before it reads them.
  template <class Store, class... Args>
  Store* item_store(Args&&... args) {
    auto* s = store<Store>(std::forward<Args>(args)...);
    s->Short_Price_Text_Gold = scene().create("GoldPrice")->add<Text>();
    s->Short_Price_Text_Silver = scene().create("SilverPrice")->add<Text>();
    s->Show.push_back(scene().create("AllOwned"));
    s->Show.back()->set_active(false);
    s->preview = [this](const SkinScript& item) { previewed.push_back(item.NameString); };
    return s;
  }
  // The store has a null item when nothing is on show, so the name is read only after that check.
  std::string on_show(const ItemStore* s) { return s->shown() ? s->shown()->NameString : "none"; }
  std::vector<std::string> previewed;
};

TEST_F(ItemStoresTest, TheStoreOpensOnTheLastItemAndABuyShowsTheOneThatFollowed) {
  prefs().set_int(keys::Gold, 130);
  auto* shorts = item_store<Shorts_Store>();
  frames(1);
  ASSERT_EQ(shorts->on_sale.size(), 3u);  // not free, kept out or unnamed
  shorts->Activate_Visual_Store();
  // C is the last of the three left on sale. It has both prices, and the gold one wins: 30 is
  // shown, the silver label is hidden, and the silver wallet is not touched.
  EXPECT_EQ(on_show(shorts), "C");
  EXPECT_EQ(previewed.back(), "C");
  EXPECT_EQ(shorts->Short_Price_Text_Gold->text, "30");
  EXPECT_FALSE(shorts->Short_Price_Text_Silver->object().active_self());
  shorts->BuyThisShort();
  EXPECT_EQ(prefs().get_int(keys::Gold), 100);
  EXPECT_EQ(prefs().get_int(keys::Silver), 0);  // a gold price is never paid in silver
  EXPECT_EQ(files().load_string("ALL_MY_SHORTS.txt?tag=C"), "C");
  // After C at the end, the item that follows is found by wrapping to the start, which gives A.
  EXPECT_EQ(on_show(shorts), "A");

  // Wearing applies to the item just bought, C, although the store already shows A.
  shorts->wear();
  EXPECT_EQ(files().load_string("My_LW_Fighter.txt?tag=Shorts_Name"), "C");

  shorts->SwipeRightShorts();
  EXPECT_EQ(on_show(shorts), "B");
  EXPECT_EQ(shorts->Short_Price_Text_Silver->text, "50");
  // The refused purchase must leave B on show, so the player can try again once he has the silver.
  shorts->BuyThisShort();  // 50 silver, none held
  EXPECT_EQ(plays("Refusal"), 1);
  EXPECT_EQ(on_show(shorts), "B");
}

TEST_F(ItemStoresTest, BuyingTheLastItemBringsUpTheAllOwnedViewAndOwnedItemsNeverReturn) {
  prefs().set_int(keys::Gold, 1000);
  prefs().set_int(keys::Silver, 1000);
  auto* shorts = item_store<Shorts_Store>();
  frames(1);
  shorts->Activate_Visual_Store();
  // The purchases run C for 30 gold, A for 100 gold and B for 50 silver. That leaves 870 gold and
  // 950 silver, and an empty list.
  for (int i = 0; i < 3; ++i) shorts->BuyThisShort();
  EXPECT_EQ(on_show(shorts), "none");
  EXPECT_TRUE(shorts->Show.back()->active_self());
  EXPECT_EQ(prefs().get_int(keys::Gold), 1000 - 30 - 100);
  EXPECT_EQ(prefs().get_int(keys::Silver), 950);
  shorts->BuyThisShort();  // nothing on show
  shorts->SwipeLeftShorts();
  EXPECT_EQ(prefs().get_int(keys::Gold), 870);

  // A new store filters its list by the saved purchases, so there is nothing left for it to offer.
  auto* again = item_store<Shorts_Store>();
  frames(1);
  EXPECT_TRUE(again->on_sale.empty());
}

TEST_F(ItemStoresTest, EachGlovesStoreSellsItsKindAndHoldsBackTheLastPair) {
  prefs().set_int(keys::Gold, 1000);
  // The argument picks the kind: false lists the two boxing pairs and true the one Thai pair, all
  // from the same folder.
  auto* boxing = item_store<Gloves_Store>(false);
  auto* thai = item_store<Gloves_Store>(true);
  frames(1);
  ASSERT_EQ(boxing->on_sale.size(), 2u);
  boxing->Activate_Visual_Store();
  // Two pairs are on sale, so one can be bought for 10. The one that remains counts as none, so
  // the store switches to the sign that everything is owned and refuses to sell further.
  boxing->BuyThisGloves();
  EXPECT_EQ(on_show(boxing), "none");
  EXPECT_TRUE(boxing->Show.back()->active_self());
  EXPECT_EQ(prefs().get_int(keys::Gold), 990);
  thai->Activate_Visual_Store();  // a single glove on sale counts as none
  EXPECT_EQ(on_show(thai), "none");
  thai->BuyThisGloves();
  EXPECT_EQ(prefs().get_int(keys::Gold), 990);
}

TEST_F(ItemStoresTest, HairIgnoresNotInStoreAndAnUnpricedItemCannotBeBought) {
  prefs().set_int(keys::Gold, 1000);
  auto* hair = item_store<Hair_Store>();
  frames(1);
  // The hair marked as not in the store is listed here, unlike the shorts with the same mark.
  ASSERT_EQ(hair->on_sale.size(), 2u);
  hair->Activate_Visual_Store();
  EXPECT_EQ(on_show(hair), "Unpriced");
  EXPECT_EQ(hair->Short_Price_Text_Silver->text, "0");
  // With a price of zero in both currencies the buy does nothing. Without that rule the item would
  // be given away, as any wallet covers a price of zero.
  hair->BuyThisHair();
  EXPECT_FALSE(files().exists("ALL_MY_HAIRS.txt?tag=Unpriced"));
  EXPECT_EQ(plays("Success"), 0);
}

TEST_F(ItemStoresTest, TheOnlineModeOpensTheViewAtOnce) {
  // The mode has to be saved before the frame, because the store looks at it when it starts. No
  // test code opens the view here: the store itself shows the panel, selects the last item and
  // swaps the two back buttons.
  save_game_mode(GameMode::Multiplayer);
  auto* shorts = item_store<Shorts_Store>();
  Object* normal_back = scene().create("Back");
  Object* online_back = scene().create("OnlineBack");
  online_back->set_active(false);
  shorts->online_hide = {normal_back};
  shorts->online_show = {online_back};
  shorts->panel = scene().create("View");
  shorts->panel->set_active(false);
  frames(1);
  EXPECT_TRUE(shorts->panel->active_self());
  EXPECT_EQ(on_show(shorts), "C");
  EXPECT_FALSE(normal_back->active_self());
  EXPECT_TRUE(online_back->active_self());
}

}  // namespace
}  // namespace zub

namespace zub {
namespace {

TEST(PackContent, EveryStoreHasPacksThatCostAndGive) {
  // These are the game's own pack lists, where the tests above write theirs by hand. A store with
  // an empty list ignores its arrows and its buy button, so an empty one here would leave a panel
  // that sells nothing.
  const PackLists packs = load_packs(ZUB_CONTENT_DIR);
  for (const auto* list : {&packs.ability_points, &packs.boosts, &packs.tickets, &packs.permanent_boosts})
    EXPECT_FALSE(list->empty());
}

}  // namespace
}  // namespace zub

namespace zub {
namespace {

// A purchase is the writes of one frame: they reach the database together at its commit, or, when the
// game is killed before it, not at all. Two presses in one frame are two whole purchases.
TEST_F(ItemStoresTest, APurchaseIsOneFramesWritesAndTwoPressesInAFrameAreTwoWholePurchases) {
  // The gold covers C and A, 130 together, and leaves 10. A balance lower than that would show
  // that one press was charged twice.
  prefs().set_int(keys::Gold, 140);
  auto* shorts = item_store<Shorts_Store>();
  frames(1);
  shorts->Activate_Visual_Store();  // C for 30 gold, then A for 100
  // Writes out what the setup stored, so that the changes found below come from the purchases.
  stores_->commit();
  shorts->BuyThisShort();
  shorts->BuyThisShort();
  // The fixture holds the stores by their base type, and the lists of uncommitted changes belong
  // to the cached kind. The cast gives null for another kind, which the check catches before the
  // pointer is used.
  auto* pending = dynamic_cast<CachedStores*>(stores_.get());
  ASSERT_NE(pending, nullptr);
  // No frame or commit has run since the two presses, so both the payment and the ownership are
  // still waiting to be written. Reads already see them, as the balance and the two entries below
  // show.
  EXPECT_FALSE(pending->protected_prefs().table().changes().empty());
  EXPECT_FALSE(pending->saves().table().changes().empty());
  EXPECT_EQ(prefs().get_int(keys::Gold), 10);
  EXPECT_TRUE(files().exists("ALL_MY_SHORTS.txt?tag=C"));
  EXPECT_TRUE(files().exists("ALL_MY_SHORTS.txt?tag=A"));
  shorts->BuyThisShort();  // B costs 50 silver: refused, nothing more
  EXPECT_EQ(prefs().get_int(keys::Gold), 10);
}

}  // namespace
}  // namespace zub
