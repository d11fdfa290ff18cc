/*
 * Creates the folder on construction, hands out paths in it while recording their names, and
 * writes those names to index.txt, so write_index has to come after the last file call.
 */
#include "output_folder.h"

#include <fstream>
#include <stdexcept>

#include <fmt/format.h>

namespace zub::bake {

OutputFolder::OutputFolder(const std::filesystem::path& root, const std::string& name) : dir_(root / name) {
  std::filesystem::create_directories(dir_);
}

std::filesystem::path OutputFolder::file(const std::string& entry, const char* extension) {
  // A name asked for twice is listed twice.
  entries_.push_back(entry);
  return dir_ / (entry + extension);
}

void OutputFolder::write_index() const {
  std::ofstream out(dir_ / "index.txt");
  for (const auto& entry : entries_) out << entry << '\n';
  if (!out) throw std::runtime_error(fmt::format("{}: cannot write the index", dir_.string()));
}

}  // namespace zub::bake
