#pragma once
// The challenge ladder and the tournament bracket of a weight group. A challenge is seven opponents
// fought from the weakest up; a tournament an eight-fighter knock-out whose computer matches go to the
// stronger. The player's own fighter never stands among his opponents: the group's stand-in takes his
// place, last. The running ladder lives in the game mode's files: the entered fighter ("Name"), the
// opponent started last ("MyOpponent"), the stage reached ("Stage") and, for a tournament, the seven
// drawn opponents ("Name1" to "Name7").
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fighter/game_modes.h"
#include "fighter/templates.h"

namespace zub {

class Random;
struct GroupContent;

inline constexpr std::string_view kMyOpponentTag = "MyOpponent";

// The tournament's opponents file of a mode: the ladder file + "_Opponents".
std::string opponents_file(const GameModeInfo& info);

// The group's fighters with `player` replaced by `dummy` at the end (a name no template has is
// passed over), then ordered by truncated strength, ties in list order.
std::vector<const FighterStats*> ladder_order(const std::vector<std::string>& names, std::string_view player,
                                              std::string_view dummy,
                                              const TemplateFolder<FighterStats>& fighters);

// How a ladder step looks at the stage reached.
struct StepLook {
  bool open = false;  // may be fought (again)
  bool star = false;  // beaten
  bool next = false;  // the step to fight next, pulsing
};
StepLook step_look(int step, int stage);

// The computer's match: the first advances only when strictly stronger.
const FighterStats* match_winner(const FighterStats* first, const FighterStats* second);

// The drawn opponents stored for a mode, with `player` replaced by the dummy at the end; fewer than
// seven when a tag or template is missing.
std::vector<const FighterStats*> stored_opponents(const GameModeInfo& info, std::string_view player,
                                                  std::string_view dummy,
                                                  const TemplateFolder<FighterStats>& fighters);

// Enters `fighter` into the mode's ladder; a tournament also stores the first seven of the shuffled
// pool as the draw, deleting as many older draw tags as the pool holds first.
void enter_ladder(const GameModeInfo& info, std::string_view fighter,
                  const std::vector<std::string>& shuffled_pool);

// The stage reached (0 when missing), and whether the mode's ladder runs.
int ladder_stage(const GameModeInfo& info);
bool ladder_running(const GameModeInfo& info);
// Ends the running ladder early: its entry and stage go; the last opponent and the draw stay.
void end_ladder(const GameModeInfo& info);

}  // namespace zub
