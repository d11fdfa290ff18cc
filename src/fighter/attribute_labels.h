#pragma once
// A fighter's five attribute labels and his total, as every screen that shows a fighter draws them:
// each value raised by a percentage (boosts, permanent boost) and shown rounded, with no decimals.
#include <string>

namespace zub {

class Text;
struct FighterStats;

// The value shown for attribute `value` raised by `percent` per cent: value + value × percent / 100,
// rounded half away from zero.
std::string shown_attribute(float value, float percent = 0);

// Health + Stamina + Power + Defense + Speed, in single precision.
float total_strength(const FighterStats& record);

struct AttributeLabels {
  Text* Power = nullptr;  // any label may be missing; it is then skipped
  Text* Health = nullptr;
  Text* Speed = nullptr;
  Text* Stamina = nullptr;
  Text* Defence = nullptr;
  Text* TotalStrength = nullptr;

  // Writes the record's attributes and total, each raised by `percent` per cent.
  void show(const FighterStats& record, float percent = 0) const;
};

}  // namespace zub
