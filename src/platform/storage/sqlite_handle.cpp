/*
 * Lets a statement be prepared once and used many times: bind, step, read the columns, reset.
 */
#include "platform/storage/sqlite_handle.h"

namespace zub::sqlite {

std::string error(sqlite3* db) { return db ? sqlite3_errmsg(db) : "out of memory"; }

int exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

// A failed prepare leaves the handle empty, which operator bool shows.
Statement::Statement(sqlite3* db, std::string_view sql) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &statement,
                         nullptr) == SQLITE_OK) {
    statement_.reset(statement);
  }
}

void Statement::bind(int at, std::string_view text) {
  // SQLITE_TRANSIENT makes SQLite copy before it returns, so a caller may pass a temporary.
  sqlite3_bind_text(statement_.get(), at, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

void Statement::bind(int at, std::span<const unsigned char> blob) {
  sqlite3_bind_blob(statement_.get(), at, blob.data(), static_cast<int>(blob.size()), SQLITE_TRANSIENT);
}

void Statement::reset() {
  sqlite3_reset(statement_.get());
  sqlite3_clear_bindings(statement_.get());
}

std::string Statement::column_text(int at) {
  auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_.get(), at));
  // The length comes from SQLite, so text with a zero byte inside is kept whole; NULL reads as
  // empty text.
  return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement_.get(), at))) : "";
}

// The span points into SQLite's own memory and lasts at most until the next step, reset or
// finalize.
std::span<const unsigned char> Statement::column_blob(int at) {
  auto* blob = static_cast<const unsigned char*>(sqlite3_column_blob(statement_.get(), at));
  return {blob, static_cast<size_t>(sqlite3_column_bytes(statement_.get(), at))};
}

}  // namespace zub::sqlite
