#pragma once
// A thin owner of one SQLite connection and its prepared statements. Values are always bound, never spliced
// into the text of a statement.

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace zub::server {

// One prepared statement; reset and cleared after each use by the Query that runs it.
class Statement {
 public:
  Statement(sqlite3* db, std::string_view sql);
  sqlite3_stmt* get() const { return stmt_.get(); }

 private:
  struct Finalize {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
  };
  std::unique_ptr<sqlite3_stmt, Finalize> stmt_;
};

// One run of a statement: bind by position (from 1), then step through rows. Resets the statement when done.
class Query {
 public:
  explicit Query(Statement& statement);
  ~Query();
  Query(const Query&) = delete;
  Query& operator=(const Query&) = delete;

  Query& bind(int index, std::string_view bytes);  // bound as a blob: stored and returned byte for byte
  Query& bind(int index, std::int64_t value);
  // True while a row is available; throws on an error.
  bool step();
  // Runs to completion; throws on an error.
  void run();
  std::string bytes(int column) const;
  std::int64_t integer(int column) const;
  bool is_null(int column) const;

 private:
  sqlite3_stmt* stmt_;
};

class Database {
 public:
  // Opens or creates the file in WAL mode; throws std::runtime_error with SQLite's message on failure.
  explicit Database(const std::filesystem::path& file);
  sqlite3* handle() const { return db_.get(); }
  void exec(std::string_view sql);

 private:
  struct Close {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
  };
  std::unique_ptr<sqlite3, Close> db_;
};

// BEGIN IMMEDIATE on creation, COMMIT by commit(), ROLLBACK when destroyed uncommitted.
class Transaction {
 public:
  explicit Transaction(Database& db);
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  void commit();

 private:
  Database& db_;
  bool done_ = false;
};

}  // namespace zub::server
