#pragma once
// A strip of tabs: one is chosen, shown bright with a red line under it.
#include <functional>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"

namespace zub::theme {

class TabStrip : public Component {
 public:
  std::vector<Button*> tabs;
  std::function<void(int)> on_select;
  int selected() const { return selected_; }
  void Select(int index);

 private:
  int selected_ = -1;
};

// Tabs side by side across the given width; their actions are "TabStrip.Select(i)".
TabStrip* tab_strip(Object& parent, const std::vector<std::string>& labels, int selected = 0,
                    float width = 600);

}  // namespace zub::theme
