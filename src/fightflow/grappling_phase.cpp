/*
 * Maps the running contest and the name of the player's grappling state to one phase. A contest
 * decides alone; without one the name is tested, exact matches before prefixes, and whatever is
 * left counts as lying on the ground. Nothing is stored between calls.
 */
#include "fightflow/grappling_phase.h"

namespace zub {
namespace {

bool starts(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

bool any_prefix(std::string_view s, std::initializer_list<std::string_view> prefixes) {
  for (std::string_view p : prefixes)
    if (starts(s, p)) return true;
  return false;
}

}  // namespace

std::optional<FightPhase> grappling_phase(Contest contest, std::string_view state, bool player_below,
                                          bool on_the_ground) {
  switch (contest) {
    case Contest::clinch:
      return FightPhase::clinch;
    case Contest::takedown:
      return FightPhase::takedown;
    case Contest::submission:
      return FightPhase::submission;
    case Contest::escape:
      return FightPhase::escape;
    case Contest::none:
      break;
  }
  // The ground clinch of an escape, before its bar and after it.
  if (state == "ClinchIdleA" || state == "ClinchIdleP") return FightPhase::escape;
  // Must follow the exact test above, since both idle names also begin with "Clinch" and would
  // read as clinch.
  if (starts(state, "Clinch")) return FightPhase::clinch;
  if (any_prefix(state, {"Slam", "ThrowDown", "TripTakeDown"})) return FightPhase::takedown;
  if (any_prefix(state, {"Armbar", "ArmBar", "Kneebar", "KneeBar", "Guitine"})) return FightPhase::submission;
  // These three states count as ground only when on_the_ground says so.
  const bool grounded = on_the_ground || (!state.empty() && state != "New State" && state != "GroundOut");
  if (!grounded) return std::nullopt;
  return player_below ? FightPhase::ground_bottom : FightPhase::ground_top;
}

}  // namespace zub
