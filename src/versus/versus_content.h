#pragma once
// The versus screens' designer data (content/versus/versus.yaml): whom a quick fight never offers as
// the opponent, and per weight group the challenge ladder, its stand-in and the tournament pool.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fighter/game_modes.h"
#include "fighter/templates.h"

namespace zub {

// The groups of the challenges and tournaments: one per weight class and the open "Rumble".
enum class LadderGroup { LW, MW, HW, Rumble };
inline constexpr int kLadderGroups = 4;
inline constexpr int kTournamentOpponents = 7;

struct GroupContent {
  std::vector<std::string> ladder;  // the challenge's fighters, unordered
  std::string dummy;                // stands in for the player's own fighter among them
  std::vector<std::string> pool;    // the tournament's draw, at least kTournamentOpponents
};

struct VersusContent {
  std::vector<std::string> quick_fight_not_opponents;
  std::optional<GroupContent> groups[kLadderGroups];  // none: the group is not offered
  const GroupContent* group(LadderGroup g) const;
  bool not_an_opponent(std::string_view fighter) const;
};

// Reads content_root/versus/versus.yaml; a fighter no template has, a short ladder or pool, or a
// heavyweight group stops loading with one content::Error naming the file and line.
VersusContent load_versus_content(const std::filesystem::path& content_root,
                                  const TemplateFolder<FighterStats>& fighters);
const VersusContent& versus_content();
void set_versus_content(VersusContent content);

// A ladder mode's group and kind; none for the other modes.
std::optional<LadderGroup> ladder_group(GameMode mode);
// The challenge or tournament mode of a group.
GameMode challenge_mode(LadderGroup group);
GameMode tournament_mode(LadderGroup group);
// "LW", "MW", "HW", "Rumble".
std::string_view group_word(LadderGroup group);

}  // namespace zub
