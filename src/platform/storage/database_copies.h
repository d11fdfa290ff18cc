#pragma once
// The copies that keep a save alive: the last good copy taken at each start, and damaged files set aside
// (never deleted) with their write-ahead log, so that nothing once saved is destroyed.
#include <sqlite3.h>

#include <filesystem>
#include <string>

namespace zub {

std::filesystem::path good_copy_of(const std::filesystem::path& file);

// Moves the file and its log aside under a new name, which it returns; empty when it cannot.
std::filesystem::path set_aside(const std::filesystem::path& file);
// Puts the last good copy in the file's place; false when there is none.
bool restore_good_copy(const std::filesystem::path& file);
// Replaces the good copy with the open database, whole or not at all; returns the error, empty on success.
std::string keep_good_copy(sqlite3* db, const std::filesystem::path& file);

}  // namespace zub
