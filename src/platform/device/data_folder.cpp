/*
 * Works out the data folder from the environment and holds the one in use, which the program may
 * replace.
 */
#include "platform/device/data_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/device/app_identity.h"

namespace zub {
namespace fs = std::filesystem;
namespace {

// An unset or empty HOME falls back to the user database, then to /tmp.
fs::path home_folder() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  const passwd* user = getpwuid(getuid());
  return user && user->pw_dir ? user->pw_dir : "/tmp";
}

fs::path& current() {
  // The default is computed on first use; later changes to the environment have no effect.
  static fs::path folder = default_data_folder();
  return folder;
}

}  // namespace

fs::path default_data_folder() {
  // The XDG rules ignore a relative XDG_DATA_HOME.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && fs::path(xdg).is_absolute()) {
    return fs::path(xdg) / std::string(kAppFolderName);
  }
  return home_folder() / ".local" / "share" / std::string(kAppFolderName);
}

std::string make_data_folder(const fs::path& folder) {
  std::error_code ec;
  if (fs::is_directory(folder, ec)) return "";
  // create_directories() can return false without an error, so only the error code decides
  // failure.
  if (!fs::create_directories(folder, ec) && ec) return folder.string() + ": " + ec.message();
  // Reached only for a new folder: an existing one keeps its permissions, and so do parents made
  // on the way.
  fs::permissions(folder, fs::perms::owner_all, ec);
  return "";
}

const fs::path& data_folder() { return current(); }

void set_data_folder(fs::path folder) { current() = std::move(folder); }

}  // namespace zub
