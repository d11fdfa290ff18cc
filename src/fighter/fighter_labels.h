#pragma once
// The identity labels of a shown fighter, as every fighter screen draws them beside his attributes:
// name, surname, country with its flag, fighting style and weight class. Any label may be missing.
#include "fighter/attribute_labels.h"

namespace zub {

class Image;

struct FighterLabels {
  Text* Name = nullptr;
  Text* SurName = nullptr;
  Text* Country = nullptr;
  Text* Style = nullptr;
  Text* WeightClass = nullptr;
  Image* Flag = nullptr;  // "Flags/" + CountryName; hidden when there is no such flag
  AttributeLabels attributes;

  // Writes the record's identity and its attributes raised by `percent` per cent. Derives the record's
  // style and weight texts first.
  void show(FighterStats& record, float percent = 0) const;
};

}  // namespace zub
