/*
 * Opens and checks the SQLite file behind the stores, and moves rows between its three tables and
 * the caches. open_store_database hands over a connection only in the state ready, when the tables
 * exist; DatabaseWriter needs them, as it prepares its statements while it is constructed.
 * load_into fills the caches from the rows, and write puts the changes of a frame into one
 * transaction. Binds count from 1 and columns from 0, so the kind bound at ?2 of plain_prefs comes
 * back as column 1.
 */
#include "platform/storage/store_database.h"

#include <fmt/format.h>

#include "platform/log.h"

namespace zub {
namespace {

// The tables and the version go in together: a creation cut short rolls back to version 0 without
// tables, which the next open creates afresh. fmt fills the {} with kSchemaVersion, so a literal
// brace added here has to be doubled.
constexpr const char* kSchema = R"(
  BEGIN;
  CREATE TABLE protected_prefs(id BLOB PRIMARY KEY, sealed BLOB NOT NULL) WITHOUT ROWID;
  CREATE TABLE plain_prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value) WITHOUT ROWID;
  CREATE TABLE saves(file TEXT NOT NULL, tag TEXT NOT NULL, kind INTEGER NOT NULL, value,
                     PRIMARY KEY(file, tag)) WITHOUT ROWID;
  PRAGMA user_version = {};
  COMMIT;
)";

bool is_damage(int code) { return code == SQLITE_NOTADB || code == SQLITE_CORRUPT; }

// The value's kind (the variant's index) at `at`, the value itself at `at` + 1.
void bind_value(sqlite::Statement& statement, int at, const StoredValue& value) {
  // The index is stored in the file, so reordering the alternatives of StoredValue would misread
  // existing rows. The bool true has index 2: with `at` = 2 it binds 2 to ?2 and 1 to ?3, and
  // column_value turns that pair back into true.
  statement.bind(at, static_cast<int>(value.index()));
  std::visit(
      [&](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, float>) {
          // A double holds a finite float exactly, so the cast back in column_value gives the same
          // float.
          statement.bind(at + 1, static_cast<double>(v));
        } else if constexpr (std::is_same_v<T, std::string>) {
          statement.bind(at + 1, std::string_view(v));
        } else {
          statement.bind(at + 1, static_cast<int>(v));
        }
      },
      value);
}

std::optional<StoredValue> column_value(sqlite::Statement& statement, int at) {
  switch (statement.column_int(at)) {
    case 0:
      return StoredValue{statement.column_int(at + 1)};
    case 1:
      return StoredValue{static_cast<float>(statement.column_double(at + 1))};
    case 2:
      return StoredValue{statement.column_int(at + 1) != 0};
    case 3:
      return StoredValue{statement.column_text(at + 1)};
    default:
      // A kind outside 0 to 3 yields no value, and load_into leaves that row out.
      return std::nullopt;
  }
}

// The first column of a one-row query, or the error code.
int query_int(sqlite3* db, const char* sql, int& result) {
  sqlite::Statement statement(db, sql);
  if (!statement) return sqlite3_errcode(db);
  int code = statement.step();
  // Both queries run through here have one row by nature, so an end without a row counts as
  // corruption.
  if (code != SQLITE_ROW) return code == SQLITE_DONE ? SQLITE_CORRUPT : code;
  result = statement.column_int(0);
  return SQLITE_OK;
}

}  // namespace

OpenedDatabase open_store_database(const std::filesystem::path& file) {
  OpenedDatabase opened;
  sqlite3* raw = nullptr;
  int code = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // Takes the handle before the code is looked at, since a failed open can still return one that
  // has to be closed.
  sqlite::Db db(raw);
  if (code != SQLITE_OK) {
    opened.detail = sqlite::error(raw);
    return opened;
  }
  // Keeps to primary result codes, because is_damage compares for equality and would miss the
  // extended variants of SQLITE_CORRUPT.
  sqlite3_extended_result_codes(raw, 0);
  auto fail = [&](int failure) {
    opened.state = is_damage(failure) ? OpenedDatabase::State::damaged : OpenedDatabase::State::unusable;
    opened.detail = sqlite3_errstr(failure);
    return std::move(opened);
  };

  // SQLite does not read the file until the first query, so a file that is no database fails here
  // and not at the open.
  if (int failure = query_int(raw, "PRAGMA user_version", opened.version)) return fail(failure);
  if (opened.version > kSchemaVersion) {
    opened.state = OpenedDatabase::State::newer_schema;
    return opened;
  }
  sqlite::Statement check(raw, "PRAGMA quick_check");
  if (!check) return fail(sqlite3_errcode(raw));
  if (int step = check.step(); step != SQLITE_ROW) return fail(step);
  // quick_check returns the single row "ok" when it finds nothing; otherwise its first row
  // describes a problem and becomes the detail.
  if (std::string verdict = check.column_text(0); verdict != "ok") {
    opened.state = OpenedDatabase::State::damaged;
    opened.detail = verdict;
    return opened;
  }
  // Finalizes the check, which has been stepped to a row but not to its end: SQLite refuses the
  // switch to WAL while another statement is active.
  check = {};

  // NORMAL syncs at each checkpoint: a killed program loses nothing, a power cut at most the last frames.
  if (int failure = sqlite::exec(raw, "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL")) {
    return fail(failure);
  }
  if (opened.version == 0) {
    int tables = 0;
    if (int failure = query_int(raw, "SELECT count(*) FROM sqlite_schema", tables)) return fail(failure);
    // A file of version 0 with tables of its own is no store of this game: treated as damaged.
    if (tables > 0) return fail(SQLITE_NOTADB);
    if (int failure = sqlite::exec(raw, fmt::format(kSchema, kSchemaVersion).c_str())) return fail(failure);
    opened.version = kSchemaVersion;
  }
  opened.state = OpenedDatabase::State::ready;
  // The connection is handed over last; until here the local db owns it, so every early return
  // closes it.
  opened.db = std::move(db);
  return opened;
}

void DatabaseWriter::load_into(CachedStores& stores) {
  sqlite3* db = db_.get();
  sqlite::Statement sealed(db, "SELECT sealed FROM protected_prefs");
  int unreadable = 0;
  while (sealed && sealed.step() == SQLITE_ROW) {
    // The name comes out of the sealed blob together with the value, as the id column is not read.
    // A row that does not open stays in the file and is only counted.
    if (auto row = key_.open(sealed.column_blob(0))) {
      stores.protected_prefs().table().load(std::move(row->first), std::move(row->second));
    } else {
      ++unreadable;
    }
  }
  if (unreadable > 0)
    log::warn("{} protected values were sealed with another key and are not read", unreadable);

  sqlite::Statement plain(db, "SELECT key, kind, value FROM plain_prefs");
  while (plain && plain.step() == SQLITE_ROW) {
    if (auto value = column_value(plain, 1)) stores.plain_prefs().table().load(plain.column_text(0), *value);
  }
  sqlite::Statement saves(db, "SELECT file, tag, kind, value FROM saves");
  while (saves && saves.step() == SQLITE_ROW) {
    if (auto value = column_value(saves, 2)) {
      stores.saves().table().load({saves.column_text(0), saves.column_text(1)}, *value);
    }
  }
}

// Members are initialized in the order of their declaration, so db_ already holds the connection
// when the statements are prepared from it. Destruction runs backwards and finalizes them before
// the connection closes.
DatabaseWriter::DatabaseWriter(FolderLock lock, sqlite::Db db, InstallationKey key)
    : lock_(std::move(lock)),
      db_(std::move(db)),
      key_(std::move(key)),
      put_protected_(db_.get(), "INSERT OR REPLACE INTO protected_prefs(id, sealed) VALUES(?1, ?2)"),
      drop_protected_(db_.get(), "DELETE FROM protected_prefs WHERE id = ?1"),
      put_plain_(db_.get(), "INSERT OR REPLACE INTO plain_prefs(key, kind, value) VALUES(?1, ?2, ?3)"),
      drop_plain_(db_.get(), "DELETE FROM plain_prefs WHERE key = ?1"),
      put_save_(db_.get(), "INSERT OR REPLACE INTO saves(file, tag, kind, value) VALUES(?1, ?2, ?3, ?4)"),
      drop_save_(db_.get(), "DELETE FROM saves WHERE file = ?1 AND tag = ?2") {}

std::string DatabaseWriter::write(const FrameChanges& changes) {
  // IMMEDIATE takes the write lock at the start, so a locked database fails here and not halfway
  // through the rows.
  if (sqlite::exec(db_.get(), "BEGIN IMMEDIATE") != SQLITE_OK) return sqlite::error(db_.get());
  std::string error = write_rows(changes);
  if (error.empty() && sqlite::exec(db_.get(), "COMMIT") != SQLITE_OK) error = sqlite::error(db_.get());
  // After some errors, such as a full disk, SQLite may roll back by itself; autocommit is then on
  // again and a ROLLBACK would fail. The message is taken before this call, which would replace
  // it.
  if (!error.empty() && !sqlite3_get_autocommit(db_.get())) sqlite::exec(db_.get(), "ROLLBACK");
  return error;
}

std::string DatabaseWriter::write_rows(const FrameChanges& changes) {
  auto run = [&](sqlite::Statement& statement) {
    int code = statement.step();
    // Resets after a failure too, because SQLite rejects binds to a statement that was stepped and
    // not reset.
    statement.reset();
    return code == SQLITE_DONE;
  };
  // In all three loops an empty value means removal. Deleting a row that was never stored still
  // ends in SQLITE_DONE, so it is no error.
  for (const auto& [name, value] : changes.protected_prefs) {
    auto id = key_.row_id(name);
    auto& statement = value ? put_protected_ : drop_protected_;
    statement.bind(1, std::span<const unsigned char>(id));
    if (value) statement.bind(2, std::span<const unsigned char>(key_.seal(name, *value)));
    if (!run(statement)) return sqlite::error(db_.get());
  }
  for (const auto& [name, value] : changes.plain_prefs) {
    auto& statement = value ? put_plain_ : drop_plain_;
    statement.bind(1, std::string_view(name));
    if (value) bind_value(statement, 2, *value);
    if (!run(statement)) return sqlite::error(db_.get());
  }
  for (const auto& [at, value] : changes.saves) {
    auto& statement = value ? put_save_ : drop_save_;
    statement.bind(1, std::string_view(at.file));
    statement.bind(2, std::string_view(at.tag));
    if (value) bind_value(statement, 3, *value);
    if (!run(statement)) return sqlite::error(db_.get());
  }
  return "";
}

}  // namespace zub
