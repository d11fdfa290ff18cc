#pragma once
// The main menu's ways out, in the order they are shown, by group.
#include <optional>
#include <span>
#include <string_view>

#include "fighter/game_modes.h"

namespace zub {

enum class MenuGroup { fight, fighter, more };

struct MenuEntry {
  std::string_view label;
  char32_t icon = 0;
  std::string_view scene;
  MenuGroup group = MenuGroup::fight;
  std::optional<GameMode> mode;  // stored before the scene opens
  bool online = false;           // opens only while signed in
};

std::span<const MenuEntry> menu_entries();

}  // namespace zub
