#pragma once
// The database file of the stores: one table for each store, and the schema's version in SQLite's
// user_version. It runs in WAL mode, so a kill at any moment leaves whole transactions (whole frames).
#include <filesystem>
#include <string>

#include "platform/storage/cached_stores.h"
#include "platform/storage/folder_lock.h"
#include "platform/storage/installation_key.h"
#include "platform/storage/sqlite_handle.h"

namespace zub {

// The version that this program writes and reads. A newer file is refused without being changed.
constexpr int kSchemaVersion = 1;

struct OpenedDatabase {
  enum class State { ready, newer_schema, damaged, unusable };
  sqlite::Db db;  // set when ready
  State state = State::unusable;
  int version = 0;     // the file's schema version
  std::string detail;  // what was wrong, for the log
};

// Opens the file (creating it and its tables when new) and checks it whole before anything is written.
OpenedDatabase open_store_database(const std::filesystem::path& file);

class DatabaseWriter : public StoreWriter {
 public:
  DatabaseWriter(FolderLock lock, sqlite::Db db, InstallationKey key);
  // Fills the caches with the rows of the file; sealed rows that the key does not open are skipped.
  void load_into(CachedStores& stores);
  std::string write(const FrameChanges& changes) override;

 private:
  // Runs the statements of one frame; returns the first error, empty when all went through.
  std::string write_rows(const FrameChanges& changes);

  FolderLock lock_;  // first, so that it is let go only after the database is closed
  sqlite::Db db_;
  InstallationKey key_;
  sqlite::Statement put_protected_, drop_protected_, put_plain_, drop_plain_, put_save_, drop_save_;
};

}  // namespace zub
