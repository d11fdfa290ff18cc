#include "versus/unlock_fighter.h"

#include <string>

#include "fighter/store_keys.h"
#include "platform/audio/source.h"
#include "platform/scene/object.h"
#include "platform/storage/stores.h"
#include "platform/ui/text.h"
#include "shell/button_feedback.h"
#include "shell/object_switches.h"
#include "shell/ui_sequence.h"
#include "versus/selection_scene.h"

namespace zub {
namespace {

bool owned(std::string_view name) { return saves().exists(tag_path(files::ALL_MY_FIGHTERS, name)); }

}  // namespace

bool can_unlock(std::string_view name, int price, int coins) {
  // A fighter without a price is not for sale, here as in the store.
  return !name.empty() && price > 0 && !owned(name) && coins >= price;
}

void UnlockFighter::UnlockFighterFunc() {
  if (!Selection_GO || !Selection_GO->Player1Shown) return;
  const FighterStats& fighter = Selection_GO->Script_Prefab_Player1;
  const int coins = protected_prefs().get_int(keys::Coins);
  // A fighter already owned is not sold twice.
  if (!can_unlock(fighter.Name, fighter.Price, coins)) {
    if (auto* refusal = object().get<PlaySingleAudio>()) refusal->SucessSound();
    return;
  }
  const int left = coins - fighter.Price;
  protected_prefs().set_int(keys::Coins, left);
  if (Coins_Text) Coins_Text->text = std::to_string(left);
  if (SequenceGO) SequenceGO->BlizzardFunc();
  Player_UnlockSound();
  saves().save(tag_path(files::ALL_MY_FIGHTERS, fighter.Name), fighter.Name);
  if (auto* swap = object().get<ShowGameObject>()) swap->Show();
}

void UnlockFighter::Player_UnlockSound() {
  if (auto* source = object().get<AudioSource>(); source && Unlock_Sound) source->play_one_shot(Unlock_Sound);
}

void UnlockFighter::LateUpdate() {
  if (!OfferGO || !Selection_GO) return;
  const FighterStats& fighter = Selection_GO->Script_Prefab_Player1;
  const int coins = protected_prefs().get_int(keys::Coins);
  // The offer stands only where it can be taken: the legacy coins are there and cover the price.
  const bool offer =
      Selection_GO->Player1Shown && coins > 0 && can_unlock(fighter.Name, fighter.Price, coins);
  if (OfferGO->active_self() != offer) OfferGO->set_active(offer);
  if (Coins_Text) Coins_Text->text = std::to_string(coins);
  if (PriceText) PriceText->text = std::to_string(fighter.Price) + " COINS";
}

}  // namespace zub
