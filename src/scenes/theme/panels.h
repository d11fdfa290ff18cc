#pragma once
// Panels that cover what lies under them and slide or fade in: a plain panel, a dialog that asks to
// confirm, and a notice (welcome, hint, reward) with a close button.
#include <functional>
#include <string>

#include "platform/scene/component.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "scenes/theme/motion.h"

namespace zub::theme {

// A dark rounded panel of that size, with an optional title across its top.
RectTransform* panel(Object& parent, glm::vec2 size, std::string title = {});

struct Dialog {
  Object* root = nullptr;  // the shade over the whole screen and the panel on it
  Button* confirm = nullptr;
  Button* cancel = nullptr;
  PanelMotion* motion = nullptr;
};
// Fills its parent (a canvas) with a shade that takes every touch, and asks. Both buttons close it;
// bind what they do with ZUB_ACTION as well.
Dialog dialog(Object& parent, std::string title, std::string message, std::string confirm_text = "CONFIRM",
              std::string cancel_text = "CANCEL");

enum class NoticeKind { welcome, hint, reward };

// A notice that its close button (or a call to Close) slides away. The driver's `dismiss` presses the
// close buttons of open notices.
class Notice : public Component {
 public:
  Button* close = nullptr;
  PanelMotion* motion = nullptr;
  std::function<void()> on_close;
  void Close();
};
Notice* notice(Object& parent, NoticeKind kind, std::string title, std::string message);

}  // namespace zub::theme
