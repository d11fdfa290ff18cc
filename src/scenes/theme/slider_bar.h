#pragma once
// A slider in the game's look: a dark track, a red fill up to the value and a round white handle.
#include <glm/glm.hpp>

#include "platform/ui/slider.h"

namespace zub::theme {

// From 0 to 1, at the parent's centre; place it with its rectangle.
Slider* slider_bar(Object& parent, glm::vec2 size = {300, 56});

}  // namespace zub::theme
