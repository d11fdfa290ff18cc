/*
 * Records per device which versions were started and which were rewarded, in two SQLite tables,
 * and answers questions about them. The report methods write and the other two read; each takes
 * the storage mutex before it touches a shared prepared statement.
 */
#include "promo_store.h"

namespace zub::server {
namespace {

// Runs inside the initialiser of started_, the first Statement member, so that both tables exist
// before any statement naming them is prepared.
sqlite3* with_schema(Storage& storage) {
  storage.db.exec(
      "CREATE TABLE IF NOT EXISTS promo_started(device BLOB NOT NULL, version INTEGER NOT NULL,"
      " PRIMARY KEY(device, version)) WITHOUT ROWID;"
      "CREATE TABLE IF NOT EXISTS promo_rewarded(device BLOB NOT NULL, version INTEGER NOT NULL,"
      " at INTEGER NOT NULL, PRIMARY KEY(device, version)) WITHOUT ROWID");
  return storage.db.handle();
}

// The caller must already hold the storage mutex, as the statement is shared.
bool any_row(Statement& statement, std::string_view key, std::int64_t version) {
  Query query(statement);
  return query.bind(1, key).bind(2, version).step();
}

}  // namespace

// The column "at" is a counter per device, not a time. Reports of versions 3, 5 and 3 again give
// version 3 the values 1 and then 3, and version 5 the value 2, so the last rewarded version is 3.
PromoStore::PromoStore(Storage& storage)
    : storage_(storage),
      started_(with_schema(storage), "INSERT OR IGNORE INTO promo_started(device, version) VALUES(?1, ?2)"),
      // Each report moves the version to the end of the device's history.
      rewarded_(storage.db.handle(),
                "INSERT INTO promo_rewarded(device, version, at) VALUES(?1, ?2,"
                " (SELECT coalesce(max(at), 0) + 1 FROM promo_rewarded WHERE device = ?1))"
                " ON CONFLICT(device, version) DO UPDATE SET at = excluded.at"),
      has_started_(storage.db.handle(), "SELECT 1 FROM promo_started WHERE device = ?1 AND version = ?2"),
      has_rewarded_(storage.db.handle(), "SELECT 1 FROM promo_rewarded WHERE device = ?1 AND version = ?2"),
      last_rewarded_(storage.db.handle(),
                     "SELECT version FROM promo_rewarded WHERE device = ?1 ORDER BY at DESC LIMIT 1") {}

void PromoStore::report_started(std::string_view key, std::int64_t version) {
  // A repeated report changes nothing: the primary key makes INSERT OR IGNORE skip it.
  std::scoped_lock lock(storage_.mutex);
  Query(started_).bind(1, key).bind(2, version).run();
}

void PromoStore::report_rewarded(std::string_view key, std::int64_t version) {
  std::scoped_lock lock(storage_.mutex);
  Query(rewarded_).bind(1, key).bind(2, version).run();
}

std::int64_t PromoStore::installed(std::string_view key, std::optional<std::int64_t> campaign) {
  if (!campaign) return 0;
  std::scoped_lock lock(storage_.mutex);
  return any_row(has_started_, key, *campaign) ? *campaign : 0;
}

std::int64_t PromoStore::received(std::string_view key, std::optional<std::int64_t> campaign) {
  std::scoped_lock lock(storage_.mutex);
  // The current campaign goes first: a device rewarded for 7 and later for 9 gets 7 while campaign
  // 7 runs, and 9 without a campaign.
  if (campaign && any_row(has_rewarded_, key, *campaign)) return *campaign;
  Query query(last_rewarded_);
  return query.bind(1, key).step() ? query.integer(0) : 0;
}

}  // namespace zub::server
