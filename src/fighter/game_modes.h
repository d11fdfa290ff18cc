#pragma once
// The game modes: what kind of fight comes next, saved by name at "Current_GameMode.txt?tag=Name".
// Challenges and tournaments run on a ladder kept in their own files.
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "fighter/named_enum.h"

#define ZUB_GAME_MODES(X) \
  X(None)                 \
  X(Career)               \
  X(QuickFight)           \
  X(LW_Challenge)         \
  X(MW_Challenge)         \
  X(HW_Challenge)         \
  X(Rumble_Challenge)     \
  X(LW_Tournament)        \
  X(MW_Tournament)        \
  X(HW_Tournament)        \
  X(Rumble_Tournament)    \
  X(Multiplayer)

namespace zub {

ZUB_NAMED_ENUM(GameMode, ZUB_GAME_MODES)  // None serves only missions

enum class GameModeKind { none, career, quick_fight, challenge, tournament, online };

struct GameModeInfo {
  GameMode mode;
  std::string_view name;  // the saved text
  GameModeKind kind;
  // Ladders only (else empty): the running ladder's file, with tags "Name" and "MyOpponent".
  std::string_view ladder_file;
  // Ladders only: the file whose tag "Stage" is the stage reached.
  std::string_view stage_file;
  int complete_stage = 0;  // a stage at or above it is a finished ladder
};

inline constexpr int kChallengeStages = 7;
inline constexpr int kTournamentRounds = 3;

// Every mode, indexed by its value.
std::span<const GameModeInfo> game_modes();
const GameModeInfo& game_mode_info(GameMode mode);
std::optional<GameMode> parse_game_mode(std::string_view name);

// The saved game mode; none when missing or not a mode's name.
std::optional<GameMode> current_game_mode();
void save_game_mode(GameMode mode);

}  // namespace zub
