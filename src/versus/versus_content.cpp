/*
 * Reads the versus designer data into a checked VersusContent, keeps one copy of it for the
 * program, and maps game modes to ladder groups and back. Loading passes each fighter name through
 * fighter_of, so a bad name is reported at its own node. The copy is filled by the first
 * versus_content() call, unless set_versus_content came before it.
 */
#include "versus/versus_content.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/resources/content_file.h"
#include "platform/resources/resources.h"

namespace zub {
namespace {

std::optional<VersusContent> g_content;
// Stands in the order of LadderGroup: the position of a word found here becomes the index into
// groups, and group_word goes the other way. "MW" is at 1, as is LadderGroup::MW.
constexpr std::string_view kWords[kLadderGroups] = {"LW", "MW", "HW", "Rumble"};

// Relies on fail() not returning, because the pointer is dereferenced right after it.
const content::Node& need(const content::Node& map, std::string_view key) {
  const content::Node* value = map.find(key);
  if (!value) map.fail(fmt::format("\"{}\" is missing", key));
  return *value;
}

std::string fighter_of(const content::Node& node, const TemplateFolder<FighterStats>& fighters) {
  const FighterStats* fighter = fighters.get(node.text());
  if (!fighter) node.fail(fmt::format("no fighter is named \"{}\"", node.text()));
  if (fighter->weightclass == WeightClass::Heavyweight) node.fail("no heavyweight fights in these menus");
  return node.text();
}

// Repeated names are kept and count towards `least`; the length is checked only after each name
// has passed.
std::vector<std::string> fighters_of(const content::Node& list, const TemplateFolder<FighterStats>& fighters,
                                     std::size_t least) {
  std::vector<std::string> names;
  for (const content::Node& item : list.items()) names.push_back(fighter_of(item, fighters));
  if (names.size() < least) list.fail(fmt::format("this list needs {} fighters at least", least));
  return names;
}

}  // namespace

// Null for a group without content, so callers must test it. The pointer leads into this object
// and lives no longer than it does.
const GroupContent* VersusContent::group(LadderGroup g) const {
  const auto& found = groups[static_cast<int>(g)];
  return found ? &*found : nullptr;
}

bool VersusContent::not_an_opponent(std::string_view fighter) const {
  return std::find(quick_fight_not_opponents.begin(), quick_fight_not_opponents.end(), fighter) !=
         quick_fight_not_opponents.end();
}

VersusContent load_versus_content(const std::filesystem::path& content_root,
                                  const TemplateFolder<FighterStats>& fighters) {
  const content::Node document = content::read(content_root / "versus" / "versus.yaml");
  VersusContent versus;
  // With a least of 0 the list may be empty, but its key must still be there.
  versus.quick_fight_not_opponents = fighters_of(need(document, "quick_fight_not_opponents"), fighters, 0);
  for (const auto& [key, value] : need(document, "groups").entries()) {
    const auto* word = std::find(std::begin(kWords), std::end(kWords), key.text());
    if (word == std::end(kWords)) key.fail(fmt::format("\"{}\" is no group", key.text()));
    // "HW" is among kWords, so it passes the lookup above and needs a refusal of its own; its slot
    // in groups stays empty.
    if (*word == "HW") key.fail("no heavyweight fights in these menus");
    GroupContent group;
    group.ladder = fighters_of(need(value, "ladder"), fighters, 1);
    group.dummy = fighter_of(need(value, "dummy"), fighters);
    group.pool = fighters_of(need(value, "pool"), fighters, kTournamentOpponents);
    versus.groups[word - std::begin(kWords)] = std::move(group);
  }
  return versus;
}

const VersusContent& versus_content() {
  // If loading throws, g_content stays empty and the next call reads the file again.
  if (!g_content) g_content = load_versus_content(resources::root() / "content", templates().fighters);
  return *g_content;
}

void set_versus_content(VersusContent content) { g_content = std::move(content); }

// A group's challenge and tournament give the same answer, so the kind has to come from the mode
// itself.
std::optional<LadderGroup> ladder_group(GameMode mode) {
  switch (mode) {
    case GameMode::LW_Challenge:
    case GameMode::LW_Tournament:
      return LadderGroup::LW;
    case GameMode::MW_Challenge:
    case GameMode::MW_Tournament:
      return LadderGroup::MW;
    case GameMode::HW_Challenge:
    case GameMode::HW_Tournament:
      return LadderGroup::HW;
    case GameMode::Rumble_Challenge:
    case GameMode::Rumble_Tournament:
      return LadderGroup::Rumble;
    default:
      return std::nullopt;
  }
}

// The table is indexed by the group's number and must keep the order of LadderGroup, as must the
// one in tournament_mode.
GameMode challenge_mode(LadderGroup group) {
  constexpr GameMode kModes[] = {GameMode::LW_Challenge, GameMode::MW_Challenge, GameMode::HW_Challenge,
                                 GameMode::Rumble_Challenge};
  return kModes[static_cast<int>(group)];
}

GameMode tournament_mode(LadderGroup group) {
  constexpr GameMode kModes[] = {GameMode::LW_Tournament, GameMode::MW_Tournament, GameMode::HW_Tournament,
                                 GameMode::Rumble_Tournament};
  return kModes[static_cast<int>(group)];
}

std::string_view group_word(LadderGroup group) { return kWords[static_cast<int>(group)]; }

}  // namespace zub
