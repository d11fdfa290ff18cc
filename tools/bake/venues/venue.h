#pragma once
// One venue as a model: the ring, the house around it, its crowd on cards and its marks.
#include "glb_writer.h"
#include "image.h"
#include "venue_content.h"

namespace zub::bake::venues {

// Ring measures that the fight's code and the camera rely on.
inline constexpr float canvas_height = 1.0f;  // metres above the floor
inline constexpr float rope_line = 3.9f;      // from the centre to the ropes
inline constexpr float apron_edge = 4.6f;     // from the centre to the platform's side
// The ring count's volume: both roots inside it leave a paired move (1.35 m apart at its start, bodies
// up to 1.2 m beyond a root on the ground) clear of the ropes.
inline constexpr float mid_position_half = 2.3f;

struct VenueArt {
  Image canvas, ring_parts, house, crowd, decoration, haze;
  std::vector<Image> commercials;  // blue, red, yellow: the big arena's banner sets
};

Model build_venue(const VenueSpec& venue, const VenueArt& art);

}  // namespace zub::bake::venues
