#pragma once
// The back key presses the screen's way back, as a touch on it would. A screen binds its main way back
// and each panel binds its own close button; the key presses the last bound one that can be pressed
// now (shown, enabled), so an open panel closes before the screen is left.
namespace zub {
class Button;
}

namespace zub::theme {

void bind_back_key(Button& button);

}  // namespace zub::theme
