/*
 * Splits the roster into three lists of copied records and finds a name in them, so later changes
 * to the roster do not reach the lists.
 */
#include "progression/class_lists.h"

namespace zub {
namespace {

// Any other text gives -1, which keeps the fighter out of the lists.
int class_index(const FighterStats& f) {
  if (f.WeightClassString == "Middleweight") return 1;
  if (f.WeightClassString == "Heavyweight") return 2;
  return f.WeightClassString == "Lightweight" ? 0 : -1;
}

}  // namespace

ClassLists quick_fight_class_lists(std::vector<FighterStats>& roster) {
  ClassLists lists;
  for (FighterStats& f : roster) {
    // Must come first, since class_index reads the text it fills.
    f.Weight_Classes();
    const int c = class_index(f);
    if (f.QuickFight && c >= 0) lists[static_cast<std::size_t>(c)].push_back(f);
  }
  return lists;
}

std::optional<ClassSpot> find_in_class_lists(const ClassLists& lists, std::string_view name) {
  for (int c = 0; c < 3; ++c) {
    const auto& list = lists[static_cast<std::size_t>(c)];
    for (std::size_t i = 0; i < list.size(); ++i)
      if (list[i].Name == name) return ClassSpot{c, static_cast<int>(i)};
  }
  return std::nullopt;
}

}  // namespace zub
