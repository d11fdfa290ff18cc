#pragma once
// Which venue a fight is held in, and in which colours, by the game mode and how far the player has
// come: the small club early in a career, the medium hall in the middle, the big arena at the top.
#include <optional>

#include "fighter/game_modes.h"

namespace zub {

enum class Venue { gym, small, medium, big };
enum class VenueColour {
  none,  // the small arena and the gym have one look
  blue,
  red,
  green,       // the medium hall only
  yellow,      // the big arena only
  red_banners  // the big arena's red decoration and banners, its lasers left as they are
};

struct VenueChoice {
  Venue venue = Venue::big;
  VenueColour colour = VenueColour::blue;
  bool operator==(const VenueChoice&) const = default;
};

// What the fight setup holds that the choice reads; missing values are 0.
struct VenueSetup {
  int career_stage = 0;      // counted from 0
  int challenge_stage = 0;   // the chosen ladder stage
  int tournament_stage = 0;  // the chosen round
  int online_event = 0;      // the chosen event's index
  int draw = 0;              // a random whole number from 0 to 999, for the arenas whose colour is drawn
};

// The venue for a mode, or none where the scene keeps its own arrangement.
std::optional<VenueChoice> choose_venue(std::optional<GameMode> mode, const VenueSetup& setup);

// The big arena's colour drawn from 0 to 999: a third each of red, blue and yellow.
VenueColour drawn_big_colour(int draw);

}  // namespace zub
