#pragma once
// The driver's own taps: a real finger down and up, delivered by the frames that follow.
#include <glm/glm.hpp>

#include "platform/render/canvas.h"

namespace zub::drive {

class Driver;

// Taps a point in window pixels from the bottom left, then runs the two frames that deliver the finger.
void tap(Driver& driver, glm::vec2 pixel);
void tap_centre(Driver& driver, const Rect& rect);

}  // namespace zub::drive
