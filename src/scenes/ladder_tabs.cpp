/*
 * Lays out equal buttons for the ladder groups the content has, and makes the function that
 * recolours them. Callers build the strip, bind each button, then keep the function from look().
 */
#include "scenes/ladder_tabs.h"

#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "scenes/theme/buttons.h"
#include "scenes/theme/palette.h"
#include "scenes/theme/parts.h"

namespace zub {

using namespace theme;

std::string group_title(LadderGroup group) {
  // Indexed by the enum's value, so the titles must keep the order of LadderGroup.
  constexpr const char* kTitles[] = {"LIGHTWEIGHT", "MIDDLEWEIGHT", "HEAVYWEIGHT", "RUMBLE"};
  return kTitles[static_cast<int>(group)];
}

GroupTabs group_tabs(Object& parent, float width, float top) {
  GroupTabs strip;
  std::vector<LadderGroup> groups;
  for (int g = 0; g < kLadderGroups; ++g)
    if (versus_content().group(LadderGroup(g))) groups.push_back(LadderGroup(g));
  // The size() - 1 below would wrap round at zero.
  if (groups.empty()) return strip;
  RectTransform* row = node(parent, "Groups");
  row->place({0.5f, 1}, {0.5f, 1}, {0, -top}, {width, 60});
  // Three groups in 540 give (540 - 24) / 3 = 172 each, at x 0, 184 and 368.
  const float each = (width - 12 * float(groups.size() - 1)) / float(groups.size());
  for (std::size_t i = 0; i < groups.size(); ++i) {
    Button* b = button(row->object(), ButtonKind::secondary, group_title(groups[i]), {each, 56});
    b->object().get<RectTransform>()->place({0, 0.5f}, {0, 0.5f}, {float(i) * (each + 12), 0}, {each, 56});
    strip.tabs.push_back({groups[i], b});
  }
  return strip;
}

std::function<void(std::optional<LadderGroup>)> GroupTabs::look() const {
  // The list is copied in, so the function outlives the strip, though not the buttons.
  return [tabs = tabs](std::optional<LadderGroup> shown) {
    for (const GroupTab& t : tabs)
      if (Object* face = t.button->object().child("Face"))
        face->get<Image>()->color = t.group == shown ? color::red : color::surface_raised;
  };
}

}  // namespace zub
