/*
 * Shows the pack that a shared counter points at and, on a purchase, charges one wallet entry and
 * credits another. Swiping and activation change the counter and then redraw; drawing and buying
 * turn it into an index in the same way, so the pack charged is the one on show. The four stores
 * differ only in the key pair their constructors pass. Packs come from a YAML file whose amounts
 * are checked on loading, and the purchase arithmetic relies on that check.
 */
#include "progression/pack_store.h"

#include <fmt/format.h>

#include "fighter/store_keys.h"
#include "platform/resources/content_file.h"
#include "platform/scene/object.h"
#include "platform/storage/stores.h"
#include "platform/ui/text.h"
#include "progression/charge.h"
#include "shell/browse.h"

namespace zub {

void PackStore::Activate_Visual_Store() {
  if (panel != nullptr) panel->set_active(true);
  Swipe_Counter = 0;
  draw();
}

void PackStore::swipe(int delta) {
  Swipe_Counter = wrap_step(Swipe_Counter, delta, static_cast<int>(packs.size()));
  draw();
}

void PackStore::draw() {
  // With no packs there is no valid index, so the labels keep their old text.
  if (packs.empty()) return;
  const Pack& pack =
      packs[static_cast<std::size_t>(wrap_index(Swipe_Counter, static_cast<int>(packs.size())))];
  if (price_text != nullptr) price_text->text = std::to_string(pack.price);
  if (count_text != nullptr) count_text->text = fmt::format("X{}", pack.units);
}

void PackStore::buy() {
  if (packs.empty()) return;  // nothing on show, nothing to sell
  const Pack pack =
      packs[static_cast<std::size_t>(wrap_index(Swipe_Counter, static_cast<int>(packs.size())))];
  auto& prefs = protected_prefs();
  // With a balance of 500, 2 units held and a pack of 5 for 300, this yields 200 and 7. Only the 7
  // is stored from the result; the paying side goes through charge, which is given the price and
  // the object carrying that currency's label.
  const auto bought = buy_pack(prefs.get_int(kind_.pays), prefs.get_int(kind_.credits), pack);
  if (!bought) return sound_on(BeepSoundGO);
  charge(kind_.pays, pack.price, kind_.pays == keys::Gold ? Gold_GO : Global_Silver);
  prefs.set_int(kind_.credits, bought->credited_balance);
  // Runs after the new balance is stored, so a callback that reads the entry finds the credited
  // amount.
  if (redraw_credited) redraw_credited();
  sound_on(&object());
}

Abilities_Store::Abilities_Store() : PackStore({keys::Gold, keys::AbillityPoints}) {}
Boost_Script_Store::Boost_Script_Store() : PackStore({keys::Silver, keys::Boosts}) {}
TicketScript::TicketScript() : PackStore({keys::Silver, keys::TrainingTickets}) {}
PermanentBoost::PermanentBoost() : PackStore({keys::Gold, keys::PermanentBoosts}) {}

PackLists load_packs(const std::string& content_root) {
  const content::Node document = content::read(content_root + "/store/packs.yaml");
  PackLists lists;
  const auto read = [&](std::string_view key, std::vector<Pack>& into) {
    const content::Node* node = document.find(key);
    // Relies on fail not returning, since node is dereferenced right after; the same goes for
    // price and units below.
    if (node == nullptr) document.fail(fmt::format("the store \"{}\" has no packs", key));
    for (const content::Node& item : node->items()) {
      const content::Node* price = item.find("price");
      const content::Node* units = item.find("units");
      if (price == nullptr || units == nullptr) item.fail("a pack has a price and units");
      Pack pack{price->as_int(), units->as_int()};
      // A negative price would pass the balance check and add money: a balance of 10 and a price
      // of -5 would leave 15.
      if (pack.price <= 0 || pack.units <= 0) item.fail("a pack costs something and holds something");
      into.push_back(pack);
    }
  };
  read("ability_points", lists.ability_points);
  read("boosts", lists.boosts);
  read("tickets", lists.tickets);
  read("permanent_boosts", lists.permanent_boosts);
  return lists;
}

}  // namespace zub
