#pragma once
// The quick-fight fighters of the roster by weight class, as the attribute and move-set screens browse
// them, and where such a screen opens.
#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "fighter/fighter_stats.h"

namespace zub {

using ClassLists = std::array<std::vector<FighterStats>, 3>;  // light, middle, heavy, in roster order

// Fills each fighter's weight-class text, then sorts the quick-fight ones into their class's list.
ClassLists quick_fight_class_lists(std::vector<FighterStats>& roster);

struct ClassSpot {
  int weight_class = 0;  // 0 light, 1 middle, 2 heavy
  int index = 0;         // in that class's list
};

// Where a fighter of that name stands in the lists; nothing when he is in none.
std::optional<ClassSpot> find_in_class_lists(const ClassLists& lists, std::string_view name);

// Opens a screen that browses the lists on the fighter of that name, in his class; when he is in none,
// on the first lightweight. The screen has ChangeWeightClass(int), Player1Counter and CreatePlayer1.
template <class Screen>
void open_on_fighter(Screen& screen, const ClassLists& lists, std::string_view name) {
  if (const auto at = find_in_class_lists(lists, name)) {
    screen.ChangeWeightClass(at->weight_class);
    screen.Player1Counter = at->index;
    screen.CreatePlayer1(
        lists[static_cast<std::size_t>(at->weight_class)][static_cast<std::size_t>(at->index)]);
    return;
  }
  screen.ChangeWeightClass(0);
  if (!lists[0].empty()) screen.CreatePlayer1(lists[0].front());
}

}  // namespace zub
