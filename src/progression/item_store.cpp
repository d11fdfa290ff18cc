/*
 * Lists the items of one catalogue that the player can still buy, shows them one at a time, and
 * sells and puts on the one on show. list() has to fill on_sale before anything else can use it,
 * so Start and Activate_Visual_Store both call it, whichever comes first. SwipeCounter and on_sale
 * are the shared state: step moves the counter and redraws, and buy removes the item and steps on.
 * bought_ carries the sale over to wear. The constructors at the end choose the folder, tags and
 * rules of each store.
 */
#include "progression/item_store.h"

#include "fighter/game_modes.h"
#include "fighter/store_keys.h"
#include "fighter/templates.h"
#include "platform/log.h"
#include "platform/scene/object.h"
#include "platform/storage/stores.h"
#include "platform/ui/text.h"
#include "progression/charge.h"
#include "shell/browse.h"

namespace zub {

namespace {
void show_all(const std::vector<Object*>& objects, bool shown) {
  for (Object* o : objects)
    if (o != nullptr) o->set_active(shown);
}
bool owned(const ItemStoreKind& kind, const SkinScript& item) {
  return saves().exists(tag_path(kind.owned_file, item.NameString));
}
}  // namespace

std::vector<SkinScript> items_on_sale(const ItemStoreKind& kind, std::optional<bool> thai) {
  std::vector<SkinScript> sale;
  for (const SkinScript& item : templates().item_folder(kind.folder).all()) {
    if (item.AvaibleByStart || owned(kind, item)) continue;
    if (kind.skip_not_in_store && item.NotInStore) continue;
    if (kind.skip_unnamed && item.NameString.empty()) continue;
    if (thai && item.MuayThai != *thai) continue;
    sale.push_back(item);
  }
  return sale;
}

const SkinScript* ItemStore::shown() const {
  if (empty()) return nullptr;
  return &on_sale[static_cast<std::size_t>(wrap_index(SwipeCounter, static_cast<int>(on_sale.size())))];
}

void ItemStore::list() {
  if (listed_) return;
  listed_ = true;
  const auto& folder = templates().item_folder(kind_.folder).all();
  all_items.assign(folder.begin(), folder.end());
  for (const SkinScript& item : all_items)
    if (owned(kind_, item)) SavedString = saves().load_string(tag_path(kind_.owned_file, item.NameString));
  on_sale = items_on_sale(kind_, thai_);
}

void ItemStore::Start() {
  // Read before list() sets the flag: when the view was opened earlier, opening it again here
  // would step one more item to the left.
  const bool was_listed = listed_;
  list();
  if (wear_button != nullptr && !bought_) wear_button->set_active(false);
  if (!was_listed && current_game_mode() == GameMode::Multiplayer) Activate_Visual_Store();
}

void ItemStore::Activate_Visual_Store() {
  list();
  const bool online = current_game_mode() == GameMode::Multiplayer;
  if (online) show_all(online_hide, false);
  if (panel != nullptr) panel->set_active(true);
  if (empty())
    Hide_Show_GOS();
  else
    step(-1);
  if (online) show_all(online_show, true);
}

void ItemStore::step(int delta) {
  if (empty()) return Hide_Show_GOS();
  SwipeCounter = wrap_step(SwipeCounter, delta, static_cast<int>(on_sale.size()));
  // Stepping ends the offer to wear the last purchase, so buy has to set bought_ after its own
  // call to step.
  bought_.reset();
  if (wear_button != nullptr) wear_button->set_active(false);
  draw();
}

void ItemStore::draw() {
  const SkinScript* item = shown();
  if (item == nullptr) return;
  const ItemPrice price = item_price(*item);
  // Same test as item_price, so price.amount is the gold price here. An item with neither price
  // shows silver 0, and buy turns it away.
  const bool gold = item->Gold_PriceInt >= 1;
  if (Short_Price_Text_Gold != nullptr) {
    Short_Price_Text_Gold->object().set_active(gold);
    if (gold) Short_Price_Text_Gold->text = std::to_string(price.amount);
  }
  if (Short_Price_Text_Silver != nullptr) {
    Short_Price_Text_Silver->object().set_active(!gold);
    if (!gold) Short_Price_Text_Silver->text = std::to_string(item->Silver_PriceInt);
  }
  if (preview) preview(*item);
}

bool ItemStore::pay(const ItemPrice& price) {
  const bool gold = price.currency == Currency::gold;
  const std::string_view key = gold ? keys::Gold : keys::Silver;
  if (protected_prefs().get_int(key) < price.amount) return false;
  charge(key, price.amount, gold ? Gold_GO : Global_Silver);
  return true;
}

void ItemStore::buy() {
  const SkinScript* item = shown();
  if (item == nullptr) return;
  const ItemPrice price = item_price(*item);
  if (price.currency == Currency::none) return;
  if (!pay(price)) return sound_on(BeepSoundGO);
  // A copy, because item points into on_sale and the erase below would leave it on another item or
  // past the end.
  const SkinScript sold = *item;
  saves().save(tag_path(kind_.owned_file, sold.NameString), sold.NameString);
  on_sale.erase(on_sale.begin() + wrap_index(SwipeCounter, static_cast<int>(on_sale.size())));
  // The next item slides into the gap, so one back and step(1) lands on it: selling index 2 of 5
  // gives 1, then 2, which was index 3 before.
  SwipeCounter -= 1;
  if (empty())
    Hide_Show_GOS();
  else
    step(1);
  bought_ = sold;
  if (wear_button != nullptr) wear_button->set_active(true);
  sound_on(&object());
}

void ItemStore::wear() {
  if (!bought_) return;
  const std::string fighter = protected_prefs().get_string(keys::Player1);
  if (fighter.empty()) return;
  saves().save(tag_path(fighter, kind_.worn_tag), bought_->NameString);
  log::info("{} now wears {}", fighter, bought_->NameString);
  bought_.reset();
  if (wear_button != nullptr) wear_button->set_active(false);
  if (on_worn) on_worn();
}

// Show goes first, so an object in both lists ends up hidden.
void ItemStore::Hide_Show_GOS() {
  show_all(Show, true);
  show_all(Hide, false);
}

// The trailing 1 is held_back: with one item left the store counts as empty, so that last one is
// not put on show.
Gloves_Store::Gloves_Store(bool thai)
    : ItemStore({kGlovesFolder, files::ALL_MY_GLOVES, tags::Gloves_Name, true, false, 1}) {
  thai_ = thai;
}
Shorts_Store::Shorts_Store()
    : ItemStore({kShortsFolder, files::ALL_MY_SHORTS, tags::Shorts_Name, true, true, 0}) {}
Hair_Store::Hair_Store() : ItemStore({kHairsFolder, files::ALL_MY_HAIRS, tags::Hair_Name, false, false, 0}) {}
Tattoo_Store::Tattoo_Store()
    : ItemStore({kTattoosFolder, files::ALL_MY_TATTOO, tags::Tattoo_Name, false, false, 0}) {}

}  // namespace zub
