#pragma once
// The online fighter's random looks, drawn once when its file is created.
#include <string>

#include "fighter/templates.h"
#include "platform/random.h"

namespace zub {

struct OnlineLooks {
  std::string skin;     // "Skin1" .. "Skin10"
  std::string shorts;   // any shorts but the catalogue's last
  std::string gloves;   // Thai-style gloves, any but the last of them
  int hair_colour = 0;  // 0 .. 13: any hair colour but the last
  std::string tattoo;   // any tattoo but the catalogue's last
  std::string hair;     // any hair style
};

// Draws from the item folders; an empty folder gives "" for its item.
OnlineLooks draw_online_looks(const Templates& catalogues, Random& random);

}  // namespace zub
