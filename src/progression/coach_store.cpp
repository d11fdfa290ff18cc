/*
 * Sells coaches and remembers them as entries in the coach file, whose mere existence marks a
 * coach as owned. Start reads that into Owned_Coach, and a purchase updates file, flag and labels
 * together, so no reload is needed.
 */
#include "progression/coach_store.h"

#include "fighter/game_modes.h"
#include "fighter/store_keys.h"
#include "platform/log.h"
#include "platform/scene/object.h"
#include "platform/storage/stores.h"
#include "progression/charge.h"

namespace zub {

namespace {
std::string coach_path(const Coach& coach) { return tag_path(files::ALL_MY_COACHES, coach.name); }
void set_shown(const std::vector<Object*>& list, std::size_t i, bool shown) {
  // The label lists are filled apart from AllSyles and may be shorter or hold null.
  if (i < list.size() && list[i] != nullptr) list[i]->set_active(shown);
}
}  // namespace

void BuyCoach::show_owned(std::size_t coach) {
  set_shown(OwnedText, coach, true);
  set_shown(Coaches, coach, false);
}

void BuyCoach::Start() {
  Owned_Coach.clear();
  for (std::size_t i = 0; i < AllSyles.size(); ++i) {
    const bool owned = saves().exists(coach_path(AllSyles[i]));
    Owned_Coach.push_back(owned);
    if (owned) show_owned(i);
  }
}

void BuyCoach::Buy_Coach_Store(int CoachInt) {
  if (CoachInt < 0 || static_cast<std::size_t>(CoachInt) >= AllSyles.size()) return;
  const auto i = static_cast<std::size_t>(CoachInt);
  const Coach& coach = AllSyles[i];
  const bool owned = i < Owned_Coach.size() && Owned_Coach[i];
  // Gold equal to the price is enough: 500 buys a coach at 500.
  if (owned || protected_prefs().get_int(keys::Gold) < coach.price) return sound_on(BeepSoundGO);
  charge(keys::Gold, coach.price, GlobalGoldGO);
  sound_on(&object());
  log::info("Save: {}", coach.name);
  saves().save(coach_path(coach), coach.name);
  // Makes room for the flag when Start has not filled the list for all coaches.
  if (Owned_Coach.size() < AllSyles.size()) Owned_Coach.resize(AllSyles.size());
  Owned_Coach[i] = true;
  show_owned(i);
}

void reset_GoldStore::Start() { save_game_mode(GameMode::QuickFight); }

}  // namespace zub
