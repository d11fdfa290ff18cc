/*
 * Keeps one row per device in the backups table, holding three blobs and a flag telling whether
 * the device has uploaded. The constructor prepares its statements once, and each method runs them
 * through a short-lived Query while holding the mutex of the shared Storage. The flag starts at 0
 * on registration and becomes 1 on upload, and no statement here sets it back.
 */
#include "backup_store.h"

namespace zub::server {
namespace {

// Called from the first statement's initialiser, because preparing a statement fails while its
// table does not exist.
sqlite3* with_schema(Storage& storage) {
  storage.db.exec(
      "CREATE TABLE IF NOT EXISTS backups(device BLOB PRIMARY KEY, progress BLOB NOT NULL, fighters BLOB NOT "
      "NULL,"
      " moves BLOB NOT NULL, uploaded INTEGER NOT NULL) WITHOUT ROWID");
  return storage.db.handle();
}

}  // namespace

BackupStore::BackupStore(Storage& storage)
    : storage_(storage),
      register_(with_schema(storage),
                "INSERT INTO backups(device, progress, fighters, moves, uploaded) VALUES(?1, ?2, x'', x'', 0)"
                " ON CONFLICT(device) DO UPDATE SET progress = excluded.progress WHERE uploaded = 0"),
      upload_(storage.db.handle(),
              "INSERT INTO backups(device, progress, fighters, moves, uploaded) VALUES(?1, ?2, ?3, ?4, 1)"
              " ON CONFLICT(device) DO UPDATE SET progress = excluded.progress, fighters = excluded.fighters,"
              " moves = excluded.moves, uploaded = 1"),
      known_(storage.db.handle(), "SELECT 1 FROM backups WHERE device = ?1"),
      read_progress_(storage.db.handle(), "SELECT progress FROM backups WHERE device = ?1"),
      read_fighters_(storage.db.handle(), "SELECT fighters FROM backups WHERE device = ?1"),
      read_moves_(storage.db.handle(), "SELECT moves FROM backups WHERE device = ?1"),
      count_(storage.db.handle(), "SELECT count(*) FROM backups") {}

bool BackupStore::register_device(std::string_view key, std::string_view progress) {
  std::scoped_lock lock(storage_.mutex);
  Query(register_).bind(1, key).bind(2, progress).run();
  // When the row has uploaded = 1, the WHERE clause turns the upsert into a no-op and the count is
  // 0. The lock must still be held here, since another write on this connection would replace the
  // count.
  return sqlite3_changes(storage_.db.handle()) > 0;
}

void BackupStore::upload(std::string_view key, std::string_view progress, std::string_view fighters,
                         std::string_view moves) {
  std::scoped_lock lock(storage_.mutex);
  Query(upload_).bind(1, key).bind(2, progress).bind(3, fighters).bind(4, moves).run();
}

bool BackupStore::known(std::string_view key) {
  std::scoped_lock lock(storage_.mutex);
  Query query(known_);
  return query.bind(1, key).step();
}

std::optional<std::string> BackupStore::read(std::string_view key, BackupPart part) {
  Statement& statement = part == BackupPart::progress   ? read_progress_
                         : part == BackupPart::fighters ? read_fighters_
                                                        : read_moves_;
  std::scoped_lock lock(storage_.mutex);
  // Declared after the lock, so the statement is reset before another thread can use it.
  Query query(statement);
  if (!query.bind(1, key).step()) return std::nullopt;
  return query.bytes(0);
}

long long BackupStore::count() {
  std::scoped_lock lock(storage_.mutex);
  Query query(count_);
  // count(*) without GROUP BY yields exactly one row, so the result of step() needs no check.
  query.step();
  return query.integer(0);
}

}  // namespace zub::server
