#pragma once
// The descriptor on every catalogue item template (gloves, shorts, hair styles, beards, tattoos,
// skins, body normal maps). Records are values, like the fighter record.
#include <cstdint>
#include <string>

namespace zub {

struct SkinScript {
  std::int32_t Gold_PriceInt = 0;    // 0: not sold for gold
  std::int32_t Silver_PriceInt = 0;  // 0: not sold for silver
  bool AvaibleByStart = false;       // owned from the start
  bool NotInStore = false;           // never listed in the gloves and shorts stores
  bool MuayThai = false;             // Thai-style gloves: the online fighter's gloves are drawn from these
  std::string NameString;  // texture or head-child name kept in fighter files; tag name in owned-items files
  float Afrof = 0;         // face blend shape 5 weight that a skin brings
  float Chinesef = 0;      // face blend shape 6 weight that a skin brings
};

}  // namespace zub
