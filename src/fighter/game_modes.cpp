/*
 * Keeps one table that describes the game modes and answers lookups by value and by name from it.
 * Saving turns a mode into its name through the table, and loading searches the table for that
 * name, so both directions share the same text.
 */
#include "fighter/game_modes.h"

#include <array>

#include "fighter/store_keys.h"
#include "platform/storage/stores.h"

namespace zub {
namespace {

GameModeInfo plain(GameMode mode, GameModeKind kind) {
  return {mode, enum_names<GameMode>()[to_int(mode)], kind, "", "", 0};
}
// The kind alone sets the finishing stage: 7 for a challenge, 3 for a tournament.
GameModeInfo ladder(GameMode mode, GameModeKind kind, std::string_view ladder_file,
                    std::string_view stage_file) {
  int complete = kind == GameModeKind::challenge ? kChallengeStages : kTournamentRounds;
  return {mode, enum_names<GameMode>()[to_int(mode)], kind, ladder_file, stage_file, complete};
}

using K = GameModeKind;
using M = GameMode;
// Rows must stay in enum order, because game_mode_info uses the mode's value as the index.
const std::array<GameModeInfo, 12> kModes{{
    plain(M::None, K::none),
    plain(M::Career, K::career),
    plain(M::QuickFight, K::quick_fight),
    ladder(M::LW_Challenge, K::challenge, "MY_Challange_Lightweight", "Challenge_Stage_LW"),
    ladder(M::MW_Challenge, K::challenge, "MY_Challange_Middleweight", "Challenge_Stage_MW"),
    ladder(M::HW_Challenge, K::challenge, "MY_Challange_Heavyweight", "Challenge_Stage_HW"),
    ladder(M::Rumble_Challenge, K::challenge, "MY_Challange_Rumble", "Challenge_Stage_Rumble"),
    ladder(M::LW_Tournament, K::tournament, "MY_Tournament_Lightweight", "Tournament_Stage_LW"),
    ladder(M::MW_Tournament, K::tournament, "MY_Tournament_Middleweight", "Tournament_Stage_MW"),
    ladder(M::HW_Tournament, K::tournament, "MY_Tournament_Heavyweight", "Tournament_Stage_HW"),
    ladder(M::Rumble_Tournament, K::tournament, "MY_Tournament_Rumble", "Tournament_Stage_Rumble"),
    plain(M::Multiplayer, K::online),
}};

}  // namespace

std::span<const GameModeInfo> game_modes() { return kModes; }

// A value outside the table throws std::out_of_range.
const GameModeInfo& game_mode_info(GameMode mode) {
  return kModes.at(static_cast<std::size_t>(to_int(mode)));
}

// The match is exact, including case.
std::optional<GameMode> parse_game_mode(std::string_view name) {
  for (const auto& info : kModes)
    if (info.name == name) return info.mode;
  return std::nullopt;
}

// A missing value, one that is not a string and an unknown name all give nullopt, whereas a saved
// "None" gives GameMode::None.
std::optional<GameMode> current_game_mode() {
  auto value = saves().get(tag_path(files::Current_GameMode, tags::Name));
  if (!value) return std::nullopt;
  const auto* text = std::get_if<std::string>(&*value);
  return text ? parse_game_mode(*text) : std::nullopt;
}

void save_game_mode(GameMode mode) {
  saves().save(tag_path(files::Current_GameMode, tags::Name), game_mode_info(mode).name);
}

}  // namespace zub
