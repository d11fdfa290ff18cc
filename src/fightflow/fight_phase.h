#pragma once
// What part of a fight is under way, as the fight scene reports it (the driver's `until phase`, the
// finale, the lessons). The round flow knows the walk-in, the stand-up fight and the breaks; the
// grappling game, the finale and the results board say when they hold the fight.
#include <functional>
#include <optional>
#include <string_view>

namespace zub {

enum class FightPhase {
  walk_in,        // the fighters come in and warm up; nobody is in control
  stand_up,       // the round is on and nobody is grappling
  clinch,         // a clinch contest or hold
  takedown,       // a takedown contest or its fall
  ground_top,     // on the ground, the player on top
  ground_bottom,  // on the ground, the player at the bottom
  escape,         // an escape from the ground under way
  submission,     // a submission contest
  round_break,    // from the bell that ends a round to the one that starts the next
  finale,         // the fight is decided: knockout, stoppage, submission or the decision
  board,          // the results board is up
};

// "walk-in", "stand-up", ..., "break", ...; and back. An unknown name is none.
std::string_view phase_name(FightPhase phase);
std::optional<FightPhase> parse_phase(std::string_view name);

// The parts that answer for the phases the round flow does not own. Each is set by that part; an
// empty one never claims the fight.
struct FightPhaseSources {
  std::function<std::optional<FightPhase>()> grappling;  // the grappling game's phase, while one runs
  std::function<bool()> board_shown;                     // the results board is up
};

}  // namespace zub
