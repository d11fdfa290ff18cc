/*
 * Looks controls up by role, asking each for its place at the moment of the lookup.
 */
#include "platform/input/touch_targets.h"

#include <algorithm>

namespace zub {

int TouchTargets::add(std::string role, std::function<std::optional<TouchTarget>()> where) {
  entries_.push_back({next_, std::move(role), std::move(where)});
  // Handles count up and are not reused, even after clear(), so an old handle cannot remove a
  // newer control.
  return next_++;
}

void TouchTargets::remove(int handle) {
  std::erase_if(entries_, [handle](const Entry& e) { return e.handle == handle; });
}

std::optional<TouchTarget> TouchTargets::find(std::string_view role) const {
  for (auto& e : entries_)
    if (e.role == role)
      if (auto t = e.where()) return t;
  return std::nullopt;
}

}  // namespace zub
