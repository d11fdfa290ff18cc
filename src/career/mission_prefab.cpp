/*
 * Writes a mission's category and game mode as text, through one helper that looks the enum value
 * up in its name table.
 */
#include "career/mission_prefab.h"

namespace zub {
namespace {

template <class E>
void set_name(std::string& out, E value) {
  const auto names = enum_names<E>();
  const auto index = static_cast<std::size_t>(to_int(value));
  if (to_int(value) >= 0 && index < names.size()) out = names[index];
}

}  // namespace

void MissionPrefab::CatetegoryFunc() { set_name(CatergoryString, category); }

void MissionPrefab::Game_Modes() { set_name(GameModeString, gamemode); }

}  // namespace zub
