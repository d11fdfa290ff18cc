#pragma once
// The name plate under a fighter on a menu: the flag, the name in large letters and a line beneath it
// (weight class and style).
#include <string>

#include "platform/scene/object.h"

namespace zub {
class Image;
class Text;
}  // namespace zub

namespace zub::theme {

struct FighterPlate {
  Text* name = nullptr;
  Text* detail = nullptr;
  Image* flag = nullptr;
  // `country` names the flag "Flags/" + it; an unknown one shows no flag.
  void set(const std::string& shown_name, const std::string& detail_text, const std::string& country);
};

// Centred at `screen_x` of the parent's width, `bottom` units above its bottom edge.
FighterPlate fighter_plate(Object& parent, float screen_x, float bottom, float height);

}  // namespace zub::theme
