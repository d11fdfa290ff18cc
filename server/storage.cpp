/*
 * Makes sure the data folder exists before db opens, because db is initialised from the path
 * returned here.
 */
#include "storage.h"

namespace zub::server {
namespace {

std::filesystem::path database_file(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  return folder / "zub-server.sqlite";
}

}  // namespace

Storage::Storage(const std::filesystem::path& data_folder) : db(database_file(data_folder)) {}

}  // namespace zub::server
