/*
 * Keeps online fighter records in one SQLite table, reached through statements prepared once and
 * reused. Construction creates the table, prepares the statements and fills an empty table with
 * the house fighters. Each later call takes the storage mutex first, because the statements and
 * the connection are shared between threads.
 */
#include "online_store.h"

#include "house_fighters.h"

namespace zub::server {
namespace {

// Called while the first Statement member is initialised, since SQLite can prepare a statement
// only when its table exists. That member must stay declared before the others.
sqlite3* with_schema(Storage& storage) {
  // House fighters have no player name; UNIQUE leaves any number of NULLs apart.
  storage.db.exec(
      "CREATE TABLE IF NOT EXISTS online_fighters(id INTEGER PRIMARY KEY, player BLOB UNIQUE,"
      " record BLOB NOT NULL)");
  return storage.db.handle();
}

}  // namespace

OnlineStore::OnlineStore(Storage& storage)
    : storage_(storage),
      max_id_(with_schema(storage), "SELECT coalesce(max(id), 0) FROM online_fighters"),
      fighter_(storage.db.handle(), "SELECT record FROM online_fighters WHERE id = ?1"),
      save_(storage.db.handle(),
            "INSERT INTO online_fighters(player, record) VALUES(?1, ?2)"
            " ON CONFLICT(player) DO UPDATE SET record = excluded.record RETURNING id") {
  std::scoped_lock lock(storage_.mutex);
  // The check and the inserts share one transaction, so a start cut short leaves no half-filled
  // table that the next start would take for a complete one.
  Transaction transaction(storage_.db);
  const bool empty = [&] {
    Query count(max_id_);
    count.step();
    return count.integer(0) == 0;
  }();
  if (empty) {
    Statement insert(storage_.db.handle(),
                     "INSERT INTO online_fighters(id, player, record) VALUES(?1, NULL, ?2)");
    std::int64_t id = 1;
    for (const std::string& record : house_fighter_records())
      Query(insert).bind(1, id++).bind(2, record).run();
  }
  transaction.commit();
}

std::int64_t OnlineStore::max_id() {
  std::scoped_lock lock(storage_.mutex);
  Query query(max_id_);
  query.step();
  return query.integer(0);
}

std::optional<std::string> OnlineStore::fighter(std::int64_t id) {
  std::scoped_lock lock(storage_.mutex);
  Query query(fighter_);
  if (!query.bind(1, id).step()) return std::nullopt;
  return query.bytes(0);
}

std::int64_t OnlineStore::save(std::string_view player, std::string_view record) {
  std::scoped_lock lock(storage_.mutex);
  Query query(save_);
  query.bind(1, player).bind(2, record).step();
  // The id is read while the RETURNING row is current, before the statement runs on to its end.
  const std::int64_t id = query.integer(0);
  query.run();
  return id;
}

}  // namespace zub::server
