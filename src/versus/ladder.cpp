/*
 * Keeps a mode's ladder in the save store and turns fighter names into opponents. enter_ladder
 * writes the entered fighter, and for a tournament the draw, which stored_opponents later reads
 * back. The presence of the entered fighter's name is what marks a ladder as running, until
 * end_ladder removes it. Opponent lists hold pointers obtained from the template folder, not
 * copies.
 */
#include "versus/ladder.h"

#include <fmt/format.h>

#include <algorithm>

#include "career/career_ladder.h"
#include "fighter/attribute_labels.h"
#include "fighter/store_keys.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/storage/stores.h"
#include "versus/versus_content.h"

namespace zub {

std::string opponents_file(const GameModeInfo& info) { return std::string(info.ladder_file) + "_Opponents"; }

namespace {

// The named fighters who are known, the player's own one left out and the stand-in put last for him.
std::vector<const FighterStats*> opponents_named(const std::vector<std::string>& names,
                                                 std::string_view player, std::string_view dummy,
                                                 const TemplateFolder<FighterStats>& fighters) {
  std::vector<const FighterStats*> list;
  bool replaced = false;
  for (const std::string& name : names) {
    if (name == player) {
      replaced = true;
      continue;
    }
    if (const FighterStats* f = fighters.get(name)) list.push_back(f);
  }
  if (replaced)
    if (const FighterStats* f = fighters.get(dummy)) list.push_back(f);
  return list;
}

}  // namespace

std::vector<const FighterStats*> ladder_order(const std::vector<std::string>& names, std::string_view player,
                                              std::string_view dummy,
                                              const TemplateFolder<FighterStats>& fighters) {
  return SortFunction(opponents_named(names, player, dummy, fighters));
}

StepLook step_look(int step, int stage) {
  // At stage 2, steps 0 and 1 are open with a star, step 2 is open and next, and step 3 stays
  // closed.
  if (step > stage) return {};
  return {true, step < stage, step == stage};
}

const FighterStats* match_winner(const FighterStats* first, const FighterStats* second) {
  // Equal strengths send the second through: 2400 against 2400 returns `second`. Both pointers
  // must be valid.
  return total_strength(*first) > total_strength(*second) ? first : second;
}

std::vector<const FighterStats*> stored_opponents(const GameModeInfo& info, std::string_view player,
                                                  std::string_view dummy,
                                                  const TemplateFolder<FighterStats>& fighters) {
  const std::string file = opponents_file(info);
  std::vector<std::string> names;
  for (int k = 1; k <= kTournamentOpponents; ++k) {
    const std::string path = tag_path(file, fmt::format("Name{}", k));
    if (saves().exists(path)) names.push_back(saves().load_string(path));
  }
  return opponents_named(names, player, dummy, fighters);
}

void enter_ladder(const GameModeInfo& info, std::string_view fighter, const std::vector<std::string>& pool) {
  saves().save(tag_path(info.ladder_file, tags::Name), fighter);
  if (info.kind != GameModeKind::tournament) return;
  const std::string file = opponents_file(info);
  // Tags count from 1 and the pool from 0. A pool of 12 clears Name1 to Name12, then fills Name1
  // to Name7 from pool[0] to pool[6].
  for (std::size_t k = 1; k <= pool.size(); ++k) saves().remove(tag_path(file, fmt::format("Name{}", k)));
  for (std::size_t k = 1; k <= std::min<std::size_t>(pool.size(), kTournamentOpponents); ++k) {
    const std::string path = tag_path(file, fmt::format("Name{}", k));
    saves().save(path, pool[k - 1]);
    log::info("tournament draw {}: {}", k, saves().load_string(path));
  }
}

int ladder_stage(const GameModeInfo& info) {
  return saves().load_int(tag_path(info.stage_file, tags::Stage));
}

bool ladder_running(const GameModeInfo& info) {
  // A mode with an empty ladder file name is ruled out before a path is built from it.
  return !info.ladder_file.empty() && saves().exists(tag_path(info.ladder_file, tags::Name));
}

void end_ladder(const GameModeInfo& info) {
  saves().remove(tag_path(info.ladder_file, tags::Name));
  saves().remove(tag_path(info.stage_file, tags::Stage));
}

}  // namespace zub
