#pragma once
// What the screen shows, as the driver reads it: only what is visible and not covered counts. A text
// or a control is covered when a graphic that takes touches, drawn later and not its own child, lies
// over its centre (a panel, a dialog).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/canvas.h"

namespace zub {

class Button;

namespace ui {

struct ShownText {
  std::string text;
  Rect rect;  // window pixels from the bottom left
  bool clipped = false;
};

struct ShownButton {
  std::vector<std::string> actions;
  std::string label;  // its first text
  Rect rect;          // window pixels from the bottom left
  bool enabled = false;
  bool covered = false;
  bool closes_notice = false;
  bool leaves_game = false;
  Button* button = nullptr;  // none for an immediate-mode button
};

// Words only: icons drawn from the icon font are pictures and are left out.
std::vector<ShownText> visible_texts();
// Visible buttons, back to front; with covered ones too when asked.
std::vector<ShownButton> visible_buttons(bool include_covered = false);
// The topmost visible button bound to the action (without brackets: with any argument), covered or
// not; none when there is no such button on screen.
std::optional<ShownButton> find_button(std::string_view action);

}  // namespace ui
}  // namespace zub
