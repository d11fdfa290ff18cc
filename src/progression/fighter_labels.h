#pragma once
// The labels beside a fighter on the screens that show one of them: name, country, style, and the
// weight-class and flag pictures. Any may be missing; it is then skipped.
#include "fighter/fighter_stats.h"

namespace zub {

class Image;
class Text;

struct FighterLabels {
  Text* name = nullptr;  // ShownName, or "ShownName Surname" without a surname label
  Text* surname = nullptr;
  Text* country = nullptr;
  Text* style = nullptr;
  Image* weight_class = nullptr;  // "Weights/" + the weight class
  Image* flag = nullptr;          // "Flags/" + the country

  // Derives the record's weight class and style texts, then writes every label.
  void show(FighterStats& record) const;
};

}  // namespace zub
