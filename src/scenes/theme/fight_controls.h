#pragma once
// The fight's touch controls in the theme: the stick on the left and round action buttons that show
// the key that presses them on a keyboard.
#include <string>

#include "platform/ui/button.h"
#include "platform/ui/joystick.h"

namespace zub::theme {

// The stick, named "Movement", as the fight looks it up; 220 units across at the bottom left.
Joystick* stick(Object& parent);
// A round button with an icon, a word under it and its key in a badge; role is what the keyboard
// presses it as ("special1", "ground strike", ...).
Button* action_button(Object& parent, char32_t icon, std::string word, std::string key, std::string role,
                      float diameter = 112);

}  // namespace zub::theme
