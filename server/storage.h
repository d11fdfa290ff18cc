#pragma once
// The server's one database file and the lock that serialises its use across request threads.

#include <filesystem>
#include <mutex>

#include "database.h"

namespace zub::server {

struct Storage {
  // Opens "zub-server.sqlite" in the data folder, creating the folder when missing.
  explicit Storage(const std::filesystem::path& data_folder);
  Database db;
  std::mutex mutex;  // held for every statement and transaction on db
};

}  // namespace zub::server
