/*
 * Maps each fight phase to its name and back through one table that both functions search in
 * order. A new phase needs a row here and a larger array size; without the row phase_name gives an
 * empty view and parse_phase cannot return it.
 */
#include "fightflow/fight_phase.h"

#include <array>
#include <utility>

namespace zub {
namespace {

constexpr std::array<std::pair<FightPhase, std::string_view>, 11> kNames{{
    {FightPhase::walk_in, "walk-in"},
    {FightPhase::stand_up, "stand-up"},
    {FightPhase::clinch, "clinch"},
    {FightPhase::takedown, "takedown"},
    {FightPhase::ground_top, "ground-top"},
    {FightPhase::ground_bottom, "ground-bottom"},
    {FightPhase::escape, "escape"},
    {FightPhase::submission, "submission"},
    {FightPhase::round_break, "break"},
    {FightPhase::finale, "finale"},
    {FightPhase::board, "board"},
}};

}  // namespace

std::string_view phase_name(FightPhase phase) {
  for (const auto& [p, name] : kNames)
    if (p == phase) return name;
  return {};
}

std::optional<FightPhase> parse_phase(std::string_view name) {
  for (const auto& [p, n] : kNames)
    if (n == name) return p;
  return std::nullopt;
}

}  // namespace zub
