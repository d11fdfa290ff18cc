#include "versus/club.h"

#include "fighter/roster.h"
#include "fighter/store_keys.h"
#include "fighter/templates.h"
#include "fighter/wallet_labels.h"
#include "platform/scene/object.h"
#include "platform/storage/stores.h"
#include "progression/boosts.h"
#include "shell/button_feedback.h"
#include "shell/ui_sequence.h"

namespace zub {

void Show_Club_Fighters::Start() {
  roster = {};
  for (FighterStats& f : load_roster(templates().fighters)) roster.classes[0].push_back(std::move(f));
  // Opens on the career fighter; on the first fighter when he is none of them.
  const std::string career = protected_prefs().get_string(keys::Current_Career_Fighter);
  const auto& list = roster.classes[0];
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].Name == career) Player1Counter = static_cast<int>(i);
  show_current();
}

void Show_Club_Fighters::fighter_shown() {
  protected_prefs().set_string(keys::Current_Career_Fighter, Script_Prefab_Player1.Name);
  Load_All_Boosts = fighter_boosts(Script_Prefab_Player1.Name);
}

void Show_Club_Fighters::RecalcStats() {
  if (!shown) return;
  Load_All_Boosts = fighter_boosts(Script_Prefab_Player1.Name);
  const float percent =
      permanent_boost_percent(Script_Prefab_Player1.Name) + static_cast<float>(Load_All_Boosts);
  labels.attributes.show(Script_Prefab_Player1, percent);
}

void Show_Club_Fighters::PermanentBoost() {
  const int stock = protected_prefs().get_int(keys::PermanentBoosts);
  const std::string key = keys::permanent_boost(Script_Prefab_Player1.Name);
  const auto bought = shown ? permanent_boost_bought(protected_prefs().get_int(key), stock) : std::nullopt;
  if (!bought) {
    if (BeepSound) BeepSound->SucessSound();
    if (BannerGO) BannerGO->set_active(true);
    return;
  }
  protected_prefs().set_int(keys::PermanentBoosts, stock - 1);
  if (GlobalPermanentBoost_Label) GlobalPermanentBoost_Label->CalcPermanentBoosts(0);
  protected_prefs().set_int(key, *bought);
  if (SuccessSound) SuccessSound->SucessSound();
  RecalcStats();
  if (BoostSequence) BoostSequence->BlizzardFunc();
}

}  // namespace zub
