#include "platform/storage/database_copies.h"

#include <ctime>

#include "platform/storage/sqlite_handle.h"

namespace zub {
namespace fs = std::filesystem;
namespace {

fs::path with_suffix(fs::path file, std::string_view suffix) {
  file += suffix;
  return file;
}

std::string timestamp() {
  std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
  return text;
}

}  // namespace

fs::path good_copy_of(const fs::path& file) { return with_suffix(file, ".good"); }

fs::path set_aside(const fs::path& file) {
  std::error_code ec;
  fs::path aside = with_suffix(file, ".damaged-" + timestamp());
  for (int n = 2; fs::exists(aside, ec); ++n)
    aside = with_suffix(file, ".damaged-" + timestamp() + "-" + std::to_string(n));
  fs::rename(file, aside, ec);
  if (ec) return {};
  // The log travels with its file: it may hold the last frames, and it must not meet the next file.
  if (fs::exists(with_suffix(file, "-wal"), ec))
    fs::rename(with_suffix(file, "-wal"), with_suffix(aside, "-wal"), ec);
  // The shared-memory index is rebuilt from the log; it holds nothing of its own.
  fs::remove(with_suffix(file, "-shm"), ec);
  return aside;
}

bool restore_good_copy(const fs::path& file) {
  std::error_code ec;
  fs::path good = good_copy_of(file);
  if (!fs::exists(good, ec)) return false;
  fs::path incoming = with_suffix(file, ".restoring");
  if (!fs::copy_file(good, incoming, fs::copy_options::overwrite_existing, ec)) return false;
  fs::rename(incoming, file, ec);
  return !ec;
}

std::string keep_good_copy(sqlite3* db, const fs::path& file) {
  std::error_code ec;
  fs::path incoming = with_suffix(file, ".good-new");
  // Leftovers of a copy that a kill cut short.
  fs::remove(incoming, ec);
  fs::remove(with_suffix(incoming, "-journal"), ec);

  sqlite3* raw = nullptr;
  sqlite3_open_v2(incoming.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  sqlite::Db copy(raw);
  sqlite3_backup* backup = raw ? sqlite3_backup_init(raw, "main", db, "main") : nullptr;
  if (!backup) return sqlite::error(raw);
  sqlite3_backup_step(backup, -1);
  int code = sqlite3_backup_finish(backup);
  copy.reset();
  if (code != SQLITE_OK) return sqlite3_errstr(code);
  fs::rename(incoming, good_copy_of(file), ec);
  return ec ? ec.message() : "";
}

}  // namespace zub
