#pragma once
// The group tabs of the challenge and tournament screens: one per group the content offers (no
// heavyweight group), the chosen one red.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/object.h"
#include "versus/versus_content.h"

namespace zub {

class Button;

struct GroupTab {
  LadderGroup group;
  Button* button = nullptr;
};

struct GroupTabs {
  std::vector<GroupTab> tabs;
  // Colours the tab of the group shown; none: every tab grey.
  std::function<void(std::optional<LadderGroup>)> look() const;
};

// A strip of tabs across `width` at the top of `parent`; bind each tab's action.
GroupTabs group_tabs(Object& parent, float width, float top = 0);

// "LIGHTWEIGHT", "MIDDLEWEIGHT", "RUMBLE".
std::string group_title(LadderGroup group);

}  // namespace zub
