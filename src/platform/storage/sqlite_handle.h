#pragma once
// Owning handles of SQLite's connection and statement, and the few calls the stores make.
#include <sqlite3.h>

#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace zub::sqlite {

struct CloseDb {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Db = std::unique_ptr<sqlite3, CloseDb>;

// The connection's last error as one line.
std::string error(sqlite3* db);
// Runs statements without results; returns SQLite's result code.
int exec(sqlite3* db, const char* sql);

class Statement {
 public:
  Statement() = default;
  Statement(sqlite3* db, std::string_view sql);
  explicit operator bool() const { return statement_ != nullptr; }

  // Binds by position from 1; text and blobs are copied by SQLite.
  void bind(int at, int value) { sqlite3_bind_int(statement_.get(), at, value); }
  void bind(int at, double value) { sqlite3_bind_double(statement_.get(), at, value); }
  void bind(int at, std::string_view text);
  void bind(int at, std::span<const unsigned char> blob);
  // SQLITE_ROW, SQLITE_DONE or an error.
  int step() { return sqlite3_step(statement_.get()); }
  // Ready for the next use, bindings cleared.
  void reset();

  int column_type(int at) { return sqlite3_column_type(statement_.get(), at); }
  int column_int(int at) { return sqlite3_column_int(statement_.get(), at); }
  double column_double(int at) { return sqlite3_column_double(statement_.get(), at); }
  std::string column_text(int at);
  std::span<const unsigned char> column_blob(int at);

 private:
  struct Finalize {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
  };
  std::unique_ptr<sqlite3_stmt, Finalize> statement_;
};

}  // namespace zub::sqlite
