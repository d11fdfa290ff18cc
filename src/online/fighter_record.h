#pragma once
// The fighter records: "_FIGHTER" and 35 slots read from a fighter file, its career file, its owned
// tag and its permanent boost (the backup of an owned fighter), or the same with the player's games
// name, country and avatar in four more slots (the online fighter). Readers take nothing on trust: a
// record cut short stores nothing, numbers are clamped to what a fighter can have, and a body, item or
// style that the game does not know falls back to the template's.
#include <optional>
#include <string>
#include <string_view>

#include "fighter/templates.h"

namespace zub::record {

inline constexpr int kFighterSlots = 35;  // slots 0 to 34
inline constexpr int kOnlineSlots = 39;   // and 35 to 38: country, games name, avatar host and path
// Written for a fighter without a career file; read back, it stands for "not known" and stores nothing.
inline constexpr int kCareerStagesStandIn = 26;
inline constexpr std::string_view kGuestName = "GUEST";

// The owned fighters' backup records in folder order; none when a file lacks a tag without default.
std::optional<std::string> backup_fighters(const Templates& templates);
// The online fighter's record; none when its file lacks a tag without default.
std::optional<std::string> online_fighter(const Templates& templates);

// Stores each whole record of a known fighter; returns how many were stored.
int read_backup_fighters(std::string_view text, const Templates& templates);
// Stores the first whole record as the multiplayer opponent; false (and nothing stored) when none is.
bool read_online_opponent(std::string_view text, const Templates& templates);

}  // namespace zub::record
