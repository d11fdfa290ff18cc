/*
 * Moves boosts from the wallet to the next fighter's file and redraws both. The wallet's count
 * lives in the protected prefs, with CurrentBoost as a copy, and a fighter's boosts live in the
 * saves under his name. Add_Boost_Points makes its checks first, then spends, saves and redraws.
 * Start must run before it, because it tests the copy and not the stored count.
 */
#include "progression/boosts.h"

#include <string>

#include "fighter/store_keys.h"
#include "platform/animation/animator.h"
#include "platform/scene/object.h"
#include "platform/storage/stores.h"
#include "platform/ui/text.h"
#include "shell/button_feedback.h"
#include "shell/ui_sequence.h"

namespace zub {

namespace {
std::string next_fighter() { return protected_prefs().get_string(keys::Player1); }
}  // namespace

int fighter_boosts(std::string_view fighter) { return saves().load_int(tag_path(fighter, tags::Boosts)); }

bool fighter_has_boost_tag(std::string_view fighter) {
  return saves().exists(tag_path(fighter, tags::Boosts));
}

void Boosts::Start() {
  CurrentBoost = protected_prefs().get_int(keys::Boosts);
  if (auto* label = object().get<Text>()) label->text = std::to_string(CurrentBoost);
}

void Boosts::CalcBoost(int addBoost) {
  // Starts from the stored count, not from CurrentBoost, so boosts paid elsewhere are included: 3
  // stored and -1 give 2.
  CurrentBoost = protected_prefs().get_int(keys::Boosts) + addBoost;
  if (auto* label = object().get<Text>()) label->text = std::to_string(CurrentBoost);
  protected_prefs().set_int(keys::Boosts, CurrentBoost);
}

void Boosts::refuse() {
  if (auto* sound = object().get<PlaySingleAudio>()) sound->SucessSound();
}

void Boosts::Add_Boost_Points() {
  const std::string fighter = next_fighter();
  Load_All_Boosts = fighter_boosts(fighter);
  // Carrying 9 gives 10; carrying 10 gives no value, and the press is refused before anything is
  // spent.
  const auto raised = boost_added(Load_All_Boosts);
  if (CurrentBoost <= 0 || !raised) {
    if (Load_All_Boosts == kMostBoosts && InfoBorder != nullptr) InfoBorder->set_active(true);
    refuse();
    return;
  }
  // A screen without a lock border is not one on which boosts are put.
  if (UnlockBorder_GO == nullptr) return;
  if (UnlockBorder_GO->active_self()) {
    refuse();
    return;
  }
  if (Boost_Flash_Light_GO != nullptr) {
    Boost_Flash_Light_GO->set_active(true);
    if (auto* flash = Boost_Flash_Light_GO->get<Animator>()) flash->play("ColorFlash");
  }
  ExtraBoosts = *raised;
  CalcBoost(-1);
  // Saved before the redraw, which reads the file again and skips a fighter without the tag; a
  // first boost creates that tag here.
  saves().save(tag_path(fighter, tags::Boosts), ExtraBoosts);
  CalcAndShow_Boosts();
  if (UI_SequenceGO != nullptr)
    if (auto* celebration = UI_SequenceGO->get<UI_Sequence>()) celebration->BlizzardFunc();
}

void Boosts::CalcAndShow_Boosts() {
  const std::string fighter = next_fighter();
  if (!fighter_has_boost_tag(fighter)) return;
  const int boosts = fighter_boosts(fighter);
  if (SelectionScript)
    if (const FighterStats* shown = SelectionScript()) {
      Script_Prefab_Player1 = *shown;
      record_taken_ = true;
    }
  // Until a screen has supplied a record there is only a default one, which must not reach the
  // labels.
  if (!record_taken_) return;
  // The permanent boost goes by the shown record's name, the others by the stored next fighter; 4
  // boosts and 3 permanent pass 7 to the labels.
  const int permanent = protected_prefs().get_int(keys::permanent_boost(Script_Prefab_Player1.Name));
  const AttributeLabels labels{Power_Text,   Health_Text,  Speed_Text,
                               Stamina_Text, Defence_Text, TotalStrength_Text};
  labels.show(Script_Prefab_Player1, static_cast<float>(boosts + permanent));
}

}  // namespace zub
