/*
 * Fills the labels beside a shown fighter. The plain attributes are written first; if there is a
 * boosts display, it is pointed at the same labels and the same fighter and then told to redraw
 * them.
 */
#include "career/shown_fighter.h"

#include "fighter/store_keys.h"
#include "platform/storage/stores.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progression/boosts.h"

namespace zub {

void ShownFighterLabels::show(FighterStats& record, float percent) const {
  identity.show(record);
  // A country without a flag picture shows its name alone.
  if (identity.flag) identity.flag->set_enabled(identity.flag->sprite != nullptr);
  if (WeightClass) WeightClass->text = record.WeightClassString;
  attributes.show(record, percent);
  if (!RecalcBoosts) return;
  RecalcBoosts->Power_Text = attributes.Power;
  RecalcBoosts->Health_Text = attributes.Health;
  RecalcBoosts->Speed_Text = attributes.Speed;
  RecalcBoosts->Stamina_Text = attributes.Stamina;
  RecalcBoosts->Defence_Text = attributes.Defence;
  RecalcBoosts->TotalStrength_Text = attributes.TotalStrength;
  RecalcBoosts->Script_Prefab_Player1 = record;
  // Holds a reference, so the record must live as long as the boosts display may call this.
  RecalcBoosts->SelectionScript = [&record] { return &record; };
  // Runs last, as it needs the labels and the fighter set above.
  RecalcBoosts->CalcAndShow_Boosts();
}

float permanent_boost_percent(std::string_view fighter) {
  return float(protected_prefs().get_int(keys::permanent_boost(fighter)));
}

}  // namespace zub
