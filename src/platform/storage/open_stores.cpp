// Opening the stores of a data folder: the lock, the database with its repairs, the key, the caches.
#include <optional>

#include "platform/log.h"
#include "platform/storage/database_copies.h"
#include "platform/storage/store_database.h"

namespace zub {
namespace fs = std::filesystem;
namespace {

// Each refusal is logged and returns no stores, so the caller has to look at the problem before
// using them.
OpenedStores refuse(StoreProblem problem, std::string message) {
  log::error("{}", message);
  return {nullptr, problem, std::move(message)};
}

// Opens the database; a damaged one is set aside for the good copy or, without one, a new file.
OpenedDatabase open_repairing(const fs::path& file, std::string& repairs) {
  OpenedDatabase opened = open_store_database(file);
  // Two rounds at most: the first tries the good copy, and if the file is still damaged the second
  // starts from a new one.
  for (int attempt = 0; opened.state == OpenedDatabase::State::damaged && attempt < 2; ++attempt) {
    // Copied out because the reset on the next line discards it. The reset comes before set_aside
    // so that the database is let go before its file is renamed.
    std::string detail = opened.detail;
    opened = {};
    fs::path aside = set_aside(file);
    if (aside.empty()) {
      opened.detail = "the damaged file " + file.string() + " cannot be moved aside";
      return opened;
    }
    // The second round skips the good copy, since the first has already tried it.
    bool restored = attempt == 0 && restore_good_copy(file);
    repairs = "The saved game was damaged (" + detail + "); it is kept as " + aside.filename().string() +
              " and " + (restored ? "the copy from the last start took over." : "the game starts anew.");
    log::warn("{}", repairs);
    opened = open_store_database(file);
  }
  return opened;
}

}  // namespace

OpenedStores open_stores(const fs::path& data_folder) {
  std::error_code ec;
  fs::create_directories(data_folder, ec);
  if (ec) {
    return refuse(StoreProblem::unusable_folder,
                  "The data folder " + data_folder.string() + " cannot be made: " + ec.message());
  }

  // Taken before the database is touched, so a second instance can neither repair nor write files
  // in use. Until the writer receives it, an early return releases it.
  std::optional<FolderLock> lock;
  std::string error;
  switch (FolderLock::take(data_folder / "zub.lock", lock, error)) {
    case FolderLock::Outcome::taken:
      break;
    case FolderLock::Outcome::held_elsewhere:
      return refuse(StoreProblem::second_instance, "Zub is already running on the data folder " +
                                                       data_folder.string() +
                                                       "; close it before starting another.");
    case FolderLock::Outcome::failed:
      return refuse(StoreProblem::unusable_folder, "The data folder cannot be locked: " + error);
  }

  fs::path file = data_folder / "zub.db";
  std::string repairs;
  OpenedDatabase opened = open_repairing(file, repairs);
  switch (opened.state) {
    case OpenedDatabase::State::ready:
      break;
    // Returning here comes before keep_good_copy, so the existing good copy is not replaced
    // either.
    case OpenedDatabase::State::newer_schema:
      return refuse(
          StoreProblem::newer_schema,
          fmt::format("The saved game {} comes from a newer version of Zub (schema {}, this one reads {}); "
                      "it is left untouched.",
                      file.string(), opened.version, kSchemaVersion));
    case OpenedDatabase::State::damaged:
    case OpenedDatabase::State::unusable:
      return refuse(StoreProblem::unusable_folder,
                    "The saved game " + file.string() + " cannot be opened: " + opened.detail);
  }

  // The key comes after the database is known to be usable, so a refused database does not lead to
  // a new key file.
  auto key = InstallationKey::load_or_create(data_folder / "zub.key", error);
  if (!key) return refuse(StoreProblem::unusable_folder, "The protected values cannot be sealed: " + error);

  // Taken only from a database that opened as ready, and before the writer exists, so it holds the
  // state from the start of this run. A failure is only logged, because the game can go on without
  // a copy.
  if (std::string copy_error = keep_good_copy(opened.db.get(), file); !copy_error.empty()) {
    log::warn("no good copy of the saved game was kept this start: {}", copy_error);
  }
  // The writer receives the lock along with the database and the key, so the folder stays locked
  // for as long as the stores keep their writer.
  auto writer = std::make_unique<DatabaseWriter>(std::move(*lock), std::move(opened.db), std::move(*key));
  // This reference is taken before the pointer moves into the stores; the writer itself stays
  // where it is, so the reference remains valid.
  DatabaseWriter& database = *writer;
  auto stores = std::make_unique<CachedStores>(std::move(writer));
  // The caches must be filled before the stores are handed out, because reads look only at the
  // caches and would report saved values as missing.
  database.load_into(*stores);
  return {std::move(stores), StoreProblem::none, repairs};
}

}  // namespace zub
