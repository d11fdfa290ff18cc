/*
 * Shows the unowned store fighters one at a time and sells them for gold. Start builds the list of
 * names, the swipes move Player1Counter through it, and CreatePlayer1 looks the name up among the
 * templates and fills labels and body. BuyFighter records the purchase, takes the name out of the
 * list and shows another fighter, or the sold-out view once the list is empty.
 */
#include "progression/fighter_store.h"

#include "fighter/fighter_file_write.h"
#include "fighter/store_keys.h"
#include "fighter/templates.h"
#include "platform/log.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/storage/stores.h"
#include "platform/ui/text.h"
#include "progression/charge.h"
#include "shell/browse.h"

namespace zub {

StoreStrength store_strength(const FighterStats& f) {
  // The sum is divided before it is cut: a total of 255 gives 25 when bought and 255 trained.
  const float total = f.Power + f.Speed + f.Stamina + f.Health + f.Defense;
  return {static_cast<int>(total / 10), static_cast<int>(total)};
}

std::vector<std::string> fighters_on_sale() {
  std::vector<std::string> sale;
  for (const FighterStats& f : templates().fighters.all())
    if (f.Avaible_Store && !saves().exists(tag_path(files::ALL_MY_FIGHTERS, f.Name))) sale.push_back(f.Name);
  return sale;
}

void Store_Fighter::Start() {
  AllAvaibleFighters = fighters_on_sale();
  if (AllAvaibleFighters.empty()) return show_sold_out();
  CreatePlayer1(AllAvaibleFighters.front());
}

void Store_Fighter::show_sold_out() {
  if (display.body != nullptr) display.body->scene().destroy(display.body);
  // Cleared so that display does not keep a pointer to the destroyed body.
  display.body = nullptr;
  if (for_sale != nullptr) for_sale->set_active(false);
  if (sold_out != nullptr) sold_out->set_active(true);
}

void Store_Fighter::CreatePlayer1(const std::string& Player_To_Load) {
  const FighterStats* shown = templates().fighters.get(Player_To_Load);
  if (shown == nullptr) return log::warn("fighter store: no fighter \"{}\"", Player_To_Load);
  // Works on a copy, because labels.show writes the derived texts into the record and the template
  // should stay as it is.
  Script_Prefab_Player1 = *shown;
  labels.show(Script_Prefab_Player1);
  if (StartPrice_Text != nullptr) StartPrice_Text->text = std::to_string(Script_Prefab_Player1.Price);
  const StoreStrength strength = store_strength(Script_Prefab_Player1);
  if (TotalStartStrength != nullptr) TotalStartStrength->text = std::to_string(strength.when_bought);
  if (TotalEndStrength != nullptr) TotalEndStrength->text = std::to_string(strength.trained);
  if (display.anchor != nullptr) display.show(Script_Prefab_Player1);
}

void Store_Fighter::SwipeLeft() {
  if (AllAvaibleFighters.empty()) return;
  // The size is taken anew at each swipe, since a purchase shortens the list.
  Player1Counter = wrap_step(Player1Counter, -1, static_cast<int>(AllAvaibleFighters.size()));
  CreatePlayer1(AllAvaibleFighters[static_cast<std::size_t>(Player1Counter)]);
}

void Store_Fighter::SwipeRight() {
  if (AllAvaibleFighters.empty()) return;
  Player1Counter = wrap_step(Player1Counter, 1, static_cast<int>(AllAvaibleFighters.size()));
  CreatePlayer1(AllAvaibleFighters[static_cast<std::size_t>(Player1Counter)]);
}

void Store_Fighter::BuyFighter() {
  if (AllAvaibleFighters.empty()) return;
  const int count = static_cast<int>(AllAvaibleFighters.size());
  // Brings the counter into the list's range before it is used as an index here and in the erase
  // below.
  Player1Counter = wrap_index(Player1Counter, count);
  const FighterStats* bought =
      templates().fighters.get(AllAvaibleFighters[static_cast<std::size_t>(Player1Counter)]);
  if (bought == nullptr) return;
  // Gold must exceed the price: 500 does not buy a fighter at 500, 501 does. The refusal comes
  // before any save, so it changes nothing.
  if (!affords_fighter(protected_prefs().get_int(keys::Gold), bought->Price)) return sound_on(BeepSound);
  FighterStats record = *bought;
  // This entry marks the fighter as owned; fighters_on_sale leaves him out from the next visit on.
  saves().save(tag_path(files::ALL_MY_FIGHTERS, record.Name), record.Name);
  protected_prefs().set_string(keys::Current_Career_Fighter, record.Name);
  protected_prefs().set_string(keys::Player1, record.Name);
  log::info("fighter store: bought {}", record.Name);
  Save_Custom_SaveFile(record, record.Name, writers::Store_Fighter);
  charge(keys::Gold, record.Price, GlobalGold_GO);
  sound_on(&object());
  AllAvaibleFighters.erase(AllAvaibleFighters.begin() + Player1Counter);
  if (AllAvaibleFighters.empty()) return show_sold_out();
  // Two back from the bought fighter's place, or the last fighter when that lies before the first.
  Player1Counter -= 2;
  // Buying at place 3 of five leaves four and shows place 1; buying at place 1 gives -1 and so
  // shows the last, place 3.
  if (Player1Counter < 0) Player1Counter = static_cast<int>(AllAvaibleFighters.size()) - 1;
  CreatePlayer1(AllAvaibleFighters[static_cast<std::size_t>(Player1Counter)]);
}

}  // namespace zub
