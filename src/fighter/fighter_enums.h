#pragma once
// The enumerations of the fighter record. All are 32-bit and count from 0 in the order given. A
// record may hold a value outside the list (a damaged or hand-edited file); the record's operations
// report it instead of trusting it.
#include "fighter/named_enum.h"

#define ZUB_WEIGHT_CLASSES(X) X(Lightweight) X(Middleweight) X(Heavyweight)
#define ZUB_FIGHTING_STYLES(X) \
  X(Kickboxing)                \
  X(Kickboxing_Brawl)          \
  X(Kickboxing_Origins)        \
  X(K1)                        \
  X(Muay_Thai)                 \
  X(Muay_Thai_Traditional)     \
  X(Muay_Thai_Origins)         \
  X(Muay_Thai_Extreme)
#define ZUB_HAIR_COLOURS(X) \
  X(Blond_Light)            \
  X(Medium_Blond)           \
  X(Blond_Dark)             \
  X(Brown)                  \
  X(Brown_Dark)             \
  X(Brown_VeryDark)         \
  X(Black)                  \
  X(LightRed)               \
  X(Medium_Red)             \
  X(Red)                    \
  X(Orange)                 \
  X(Gray)                   \
  X(Purple)                 \
  X(Blue)                   \
  X(Green)
// The beard has the hair colours shifted by one, after "no colour of its own".
#define ZUB_BEARD_COLOURS(X) X(Nothing) ZUB_HAIR_COLOURS(X)

namespace zub {

ZUB_NAMED_ENUM(WeightClass, ZUB_WEIGHT_CLASSES)
ZUB_NAMED_ENUM(FightingStyle, ZUB_FIGHTING_STYLES)
ZUB_NAMED_ENUM(HairColor, ZUB_HAIR_COLOURS)
ZUB_NAMED_ENUM(BeardColor, ZUB_BEARD_COLOURS)

}  // namespace zub
