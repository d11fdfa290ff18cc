/*
 * Wraps SQLite so that failures become exceptions and handles are released by destructors. A
 * Database must outlive the Statements prepared on it, and a Statement the Query that borrows it.
 * A Query binds, steps and reads columns, then its destructor readies the statement for the next
 * run, also when an exception unwinds.
 */
#include "database.h"

#include <stdexcept>

namespace zub::server {
namespace {

[[noreturn]] void fail(sqlite3* db, std::string_view what) {
  throw std::runtime_error(std::string(what) + ": " + sqlite3_errmsg(db));
}

}  // namespace

Statement::Statement(sqlite3* db, std::string_view sql) {
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &raw,
                         nullptr) != SQLITE_OK) {
    fail(db, "prepare");
  }
  stmt_.reset(raw);
}

Query::Query(Statement& statement) : stmt_(statement.get()) {}

Query::~Query() {
  sqlite3_reset(stmt_);
  sqlite3_clear_bindings(stmt_);
}

Query& Query::bind(int index, std::string_view bytes) {
  // An empty view may carry a null pointer, which SQLite would store as NULL rather than as an empty blob.
  static const char empty = 0;
  const char* data = bytes.empty() ? &empty : bytes.data();
  // SQLITE_TRANSIENT makes SQLite copy the bytes, so the caller's view may end before the
  // statement runs.
  if (sqlite3_bind_blob64(stmt_, index, data, bytes.size(), SQLITE_TRANSIENT) != SQLITE_OK) {
    fail(sqlite3_db_handle(stmt_), "bind");
  }
  return *this;
}

Query& Query::bind(int index, std::int64_t value) {
  if (sqlite3_bind_int64(stmt_, index, value) != SQLITE_OK) fail(sqlite3_db_handle(stmt_), "bind");
  return *this;
}

bool Query::step() {
  const int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  fail(sqlite3_db_handle(stmt_), "step");
}

void Query::run() {
  while (step()) {
  }
}

// Copies because SQLite's buffer is valid only until the next step or reset. A NULL and an empty
// blob both give an empty string; is_null tells them apart.
std::string Query::bytes(int column) const {
  const auto* data = static_cast<const char*>(sqlite3_column_blob(stmt_, column));
  const int size = sqlite3_column_bytes(stmt_, column);
  return data ? std::string(data, static_cast<std::size_t>(size)) : std::string();
}

std::int64_t Query::integer(int column) const { return sqlite3_column_int64(stmt_, column); }

bool Query::is_null(int column) const { return sqlite3_column_type(stmt_, column) == SQLITE_NULL; }

Database::Database(const std::filesystem::path& file) {
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // SQLite usually hands out a connection even when opening fails, so it is owned before the check
  // and closed as fail throws.
  db_.reset(raw);
  if (rc != SQLITE_OK) fail(raw, "open " + file.string());
  sqlite3_busy_timeout(raw, 5000);
  exec("PRAGMA journal_mode=WAL");
  // A commit is in the write-ahead log before its answer leaves, so a killed process loses nothing
  // acknowledged; only a power cut can lose the last commits since the log's last sync.
  exec("PRAGMA synchronous=NORMAL");
  exec("PRAGMA foreign_keys=ON");
}

void Database::exec(std::string_view sql) {
  char* message = nullptr;
  if (sqlite3_exec(db_.get(), std::string(sql).c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
    std::string text = message ? message : "unknown error";
    sqlite3_free(message);
    throw std::runtime_error("exec: " + text);
  }
}

// IMMEDIATE takes the write lock at once, so waiting for another writer happens here and not
// midway.
Transaction::Transaction(Database& db) : db_(db) { db_.exec("BEGIN IMMEDIATE"); }

Transaction::~Transaction() {
  // Calls SQLite directly because exec may throw, which a destructor must not do.
  if (!done_) sqlite3_exec(db_.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::commit() {
  db_.exec("COMMIT");
  // Reached only when COMMIT succeeded; otherwise the destructor still rolls back.
  done_ = true;
}

}  // namespace zub::server
