#pragma once
// The theme's shapes, drawn once in white so that a colour tints them: rounded boxes and outlines for
// nine-slicing, a soft glow and a fade for lights and shades.
#include <memory>

#include "platform/render/texture.h"

namespace zub::theme::shape {

inline constexpr float corner_pixels = 24;  // the corner radius of the rounded sprites, in their pixels

std::shared_ptr<Sprite> rounded();  // a filled box with round corners
std::shared_ptr<Sprite> outline();  // its edge, 3 pixels wide
std::shared_ptr<Sprite> disc();     // a filled circle, for round controls
std::shared_ptr<Sprite> ring();     // its edge, 4 pixels of 256 wide
std::shared_ptr<Sprite> glow();     // a round light, brightest in the middle
std::shared_ptr<Sprite> fade_up();  // opaque at the bottom, clear at the top

}  // namespace zub::theme::shape
