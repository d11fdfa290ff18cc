/*
 * Writes one fighter's record to whichever labels a screen has supplied.
 */
#include "progression/fighter_labels.h"

#include "platform/render/texture.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace zub {

void FighterLabels::show(FighterStats& record) const {
  // Both calls change the caller's record and must come first, because the style text and the
  // weight-class picture's path are built from what they fill in.
  record.Weight_Classes();
  record.Fighting_Style();
  if (name != nullptr)
    name->text = surname != nullptr ? record.ShownName : record.ShownName + " " + record.Surname;
  if (surname != nullptr) surname->text = record.Surname;
  if (country != nullptr) country->text = record.CountryName;
  if (style != nullptr) style->text = record.FightinStyle_String;
  if (weight_class != nullptr) weight_class->sprite = Sprite::load("Weights/" + record.WeightClassString);
  if (flag != nullptr) flag->sprite = Sprite::load("Flags/" + record.CountryName);
}

}  // namespace zub
