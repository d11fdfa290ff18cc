#pragma once
// The venues' textures: the printed canvas, the ring's parts, the house, banners and screens. Light
// that never moves (the pool under the ring lamps) is painted in, so the house needs no lamps of its own.
#include <string>

#include "image.h"
#include "venue_content.h"

namespace zub::bake::venues {

// The promotion's mark, white on clear, rendered from its SVG at size x size.
Image render_logo(const std::string& svg_file, int size);
// Text in the headline face, white on clear, about height pixels tall.
Image render_text(const std::string& text, int height);
// Draws src over dst at (x, y), tinted, by src's alpha times opacity.
void stamp(Image& dst, const Image& src, int x, int y, glm::vec3 tint, float opacity = 1.0f);

Image paint_canvas(const VenueSpec& venue, const Image& logo);
// The ring's parts in one atlas: apron skirt, pads in the two corner colours and white, ropes, steel.
Image paint_ring_parts(const VenueSpec& venue, const Image& logo);
// Floor with the light pool, walls, seats, tables: one atlas for the house.
Image paint_house(const VenueSpec& venue);
// A decoration or banner in one colour set: the promotion's name on stripes of its colour.
Image paint_banner(const VenueSpec& venue, glm::vec3 colour, const Image& logo);

// Haze lit by the lamps over the ring: a soft shaft, clear at its edges and fading towards the floor.
Image paint_haze();

}  // namespace zub::bake::venues
