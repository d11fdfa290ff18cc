/*
 * Copies a record's identity into whichever labels exist, then passes the record on to the
 * attribute labels.
 */
#include "fighter/fighter_labels.h"

#include "fighter/fighter_stats.h"
#include "platform/render/texture.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace zub {

void FighterLabels::show(FighterStats& record, float percent) const {
  record.Fighting_Style();
  record.Weight_Classes();
  if (Name) Name->text = record.ShownName;
  if (SurName) SurName->text = record.Surname;
  if (Country) Country->text = record.CountryName;
  if (Style) Style->text = record.FightinStyle_String;
  if (WeightClass) WeightClass->text = record.WeightClassString;
  if (Flag) {
    // Without a country there is no flag to look up, and the resulting null sprite hides the image
    // on the next line.
    Flag->sprite = record.CountryName.empty() ? nullptr : Sprite::load("Flags/" + record.CountryName);
    Flag->set_enabled(Flag->sprite != nullptr);
  }
  attributes.show(record, percent);
}

}  // namespace zub
