#pragma once
// Which grappling phase the fight is in, read from what the struggle bar is deciding and from the
// player's grappling layer. Both fighters' clips change together, so the player's side tells it all.
#include <optional>
#include <string_view>

#include "fightflow/fight_phase.h"

namespace zub {

// The contest the struggle bar is running, if any.
enum class Contest { none, clinch, takedown, submission, escape };

// The phase for a grappling layer state and a contest; none while both fighters stand free.
// `player_below` says who lies underneath on the ground.
std::optional<FightPhase> grappling_phase(Contest contest, std::string_view player_state, bool player_below,
                                          bool on_the_ground);

}  // namespace zub
