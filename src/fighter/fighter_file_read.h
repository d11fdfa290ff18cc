#pragma once
// The fighter-file reader: fills a record from the fighter file of that name ("Name.txt?tag=...").
// One routine; each screen passes the options of its own copy (the constants below), so a screen's
// reader is one line. A screen that keeps the record it showed keeps it itself.
#include <span>
#include <string_view>

#include "fighter/fighter_stats.h"

namespace zub {

// How PantsBool is set after reading "Shorts_Name".
enum class PantsRule {
  tag,                  // as the file's "PantsBool" says
  no_shorts,            // true exactly when "Shorts_Name" is ""
  no_shorts_or_marker,  // true when "Shorts_Name" is "" or "NoShorts"
};

// Which roster flags a successful read sets (never clears).
enum class ReaderFlags {
  none,
  your_fighter,          // YourFighter
  both,                  // QuickFight and YourFighter
  both_unless_excluded,  // both, unless the file name is in excluded (case-sensitive)
};

inline constexpr std::string_view kNoShortsMarker = "NoShorts";

struct ReaderOptions {
  bool shown_name = true;    // read "ShownName"
  bool shorts_name = true;   // read "Shorts_Name"
  bool face_shapes = true;   // read the optional "Afro" and "Chinese"
  bool style_number = true;  // read "fightingStyleInt"
  PantsRule pants = PantsRule::no_shorts;
  ReaderFlags flags = ReaderFlags::both;
  std::span<const std::string_view> excluded = {};
};

// Reads the file into Fighter, tag by tag in the writers' order. "ShownName" and "fightingStyleInt"
// (which the editor's writer leaves out) and "Afro" and "Chinese" are optional: when missing, the field
// keeps the template's value. Any other missing or mistyped tag is a damaged file: the read stops there
// (fields read before keep their new values, later ones the template's), sets no flag, is logged, and
// false is returned so that the screen can go on with what it has.
bool Load_Saved_PlayerStats_To_GO(FighterStats& Fighter, std::string_view Player_SaveFileName,
                                  const ReaderOptions& options);

// The screens' copies.
inline constexpr std::string_view kRosterExcluded[] = {"My_Multiplayer_Fighter", "MultiplayerOpponent"};
inline constexpr std::string_view kOnlineFighterExcluded[] = {"My_Multiplayer_Fighter"};

namespace readers {
// Versus screen: keeps the template's shorts and the file's "PantsBool".
inline constexpr ReaderOptions SelectionScene{.shorts_name = false, .pants = PantsRule::tag};
// Online fighter panel; the panel keeps the record.
inline constexpr ReaderOptions ShowMultiplayerFighter{.pants = PantsRule::no_shorts_or_marker,
                                                      .flags = ReaderFlags::your_fighter};
// The fight scene, for both fighters.
inline constexpr ReaderOptions SpawnScript{};
// Career versus screen.
inline constexpr ReaderOptions Load_Career_Fighters{};
// Career screen: no face shapes, no style number.
inline constexpr ReaderOptions Career{.face_shapes = false, .style_number = false};
// Roster of the fighter-choice screens.
inline constexpr ReaderOptions LoadCustomPlayers{.pants = PantsRule::no_shorts_or_marker,
                                                 .flags = ReaderFlags::both_unless_excluded,
                                                 .excluded = kRosterExcluded};
// Move-set editor.
inline constexpr ReaderOptions Moves_Custom{.pants = PantsRule::no_shorts_or_marker,
                                            .flags = ReaderFlags::both_unless_excluded,
                                            .excluded = kOnlineFighterExcluded};
// Online exchange.
inline constexpr ReaderOptions LoadOpponentTest = Moves_Custom;
// Fighter editor; the editor keeps the record.
inline constexpr ReaderOptions Load_Custom_Fighter{.shown_name = false,
                                                   .face_shapes = false,
                                                   .style_number = false,
                                                   .pants = PantsRule::tag,
                                                   .flags = ReaderFlags::none};
}  // namespace readers

}  // namespace zub
