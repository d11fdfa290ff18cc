#pragma once
// Everything a career screen writes beside a shown fighter: his identity labels, his weight class in
// words and his attributes raised by a percentage, then his boosts through the boosts display.
#include "fighter/attribute_labels.h"
#include "progression/fighter_labels.h"

namespace zub {

class Boosts;

struct ShownFighterLabels {
  FighterLabels identity;
  Text* WeightClass = nullptr;
  AttributeLabels attributes;
  Boosts* RecalcBoosts = nullptr;  // redraws these attributes with the boosts put on him; optional

  // `percent` is his permanent boost; the boosts display adds his one-fight boosts when he has any,
  // so a fighter without boosts never shows another's.
  void show(FighterStats& record, float percent) const;
};

// The permanent boost of a fighter, in per cent (0 when he has none).
float permanent_boost_percent(std::string_view fighter);

}  // namespace zub
