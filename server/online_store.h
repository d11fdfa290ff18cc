#pragma once
// Online fighters, numbered from 1 without gaps: the house fighters first, then one per player name.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "storage.h"

namespace zub::server {

class OnlineStore {
 public:
  // Creates the table and, on a new database, stores the house fighters as ids 1 to 20.
  explicit OnlineStore(Storage& storage);

  // The highest id; ids are never deleted, so every id from 1 up to it exists.
  std::int64_t max_id();
  std::optional<std::string> fighter(std::int64_t id);
  // Stores the player's record, replacing the one that name held; a new name takes the next id. Returns the
  // id.
  std::int64_t save(std::string_view player, std::string_view record);

 private:
  Storage& storage_;
  Statement max_id_;
  Statement fighter_;
  Statement save_;
};

}  // namespace zub::server
