/*
 * Builds a row of tabs and keeps one shown as chosen. Each tab's button calls TabStrip::Select
 * with its index, so a press and a call from code take the same path. Select finds a tab's parts
 * by child name, so "Label" and "Underline" must match what tab_strip creates.
 */
#include "scenes/theme/tabs.h"

#include "platform/scene/object.h"
#include "scenes/theme/palette.h"
#include "scenes/theme/parts.h"

namespace zub::theme {

void TabStrip::Select(int index) {
  // An index out of range changes nothing and calls nothing; an empty strip therefore stays at -1.
  if (index < 0 || index >= static_cast<int>(tabs.size())) return;
  selected_ = index;
  for (int i = 0; i < static_cast<int>(tabs.size()); ++i) {
    Object& tab = tabs[static_cast<std::size_t>(i)]->object();
    const bool on = i == index;
    tab.child("Label")->get<Text>()->style.color = on ? color::text : color::text_dim;
    tab.child("Underline")->set_active(on);
    tab.get<Image>()->color = on ? color::rgb(0x1D2028) : color::rgb(0x1D2028, 0);
  }
  // Comes after the strip shows the new choice, and also runs when the chosen tab is selected
  // again.
  if (on_select) on_select(index);
}

TabStrip* tab_strip(Object& parent, const std::vector<std::string>& labels, int selected, float width) {
  RectTransform* r = node(parent, "Tabs");
  r->place({0.5f, 0.5f}, {0, 0}, {width, 60});
  Object& o = r->object();
  RectTransform* base = node(o, "Base");
  base->anchor_min = {0, 0};
  base->anchor_max = {1, 0};
  base->pivot = {0.5f, 0};
  base->size = {0, 2};
  flat(base->object(), color::line)->raycast_target = false;
  auto* strip = o.add<TabStrip>();
  const float n = static_cast<float>(labels.size());
  for (std::size_t i = 0; i < labels.size(); ++i) {
    RectTransform* tab = node(o, "Tab");
    tab->anchor_min = {static_cast<float>(i) / n, 0};
    tab->anchor_max = {static_cast<float>(i + 1) / n, 1};
    tab->size = {-6, 0};
    rounded(tab->object(), color::rgb(0x1D2028, 0), 10);
    label(tab->object(), labels[i], heading(32, color::text_dim), {8, 6, 8, 2});
    RectTransform* line = node(tab->object(), "Underline");
    line->anchor_min = {0.1f, 0};
    line->anchor_max = {0.9f, 0};
    line->pivot = {0.5f, 0};
    line->size = {0, 4};
    flat(line->object(), color::red)->raycast_target = false;
    auto* b = tab->object().add<Button>();
    b->press_scale = 0.97f;
    ZUB_ACTION_WITH(b, TabStrip, strip, Select, static_cast<int>(i));
    strip->tabs.push_back(b);
  }
  // Needs the tabs in place, and runs before a caller can set on_select, so the first choice is
  // not reported.
  strip->Select(selected);
  return strip;
}

}  // namespace zub::theme
