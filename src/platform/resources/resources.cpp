/*
 * Maps asset names to files under one root folder and remembers the names that were not found. The
 * root and the list of misses are function statics, made on first use, so other static
 * initialisers can call in here. find only locates a file; callers pass its path to read_text.
 */
#include "platform/resources/resources.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace zub::resources {
namespace {

std::filesystem::path& root_path() {
  static std::filesystem::path path = "build/assets";
  return path;
}

std::vector<std::string>& misses() {
  static std::vector<std::string> names;
  return names;
}

}  // namespace

void set_root(const std::filesystem::path& root) { root_path() = root; }
const std::filesystem::path& root() { return root_path(); }

std::optional<std::filesystem::path> find(std::string_view name, std::span<const std::string_view> extensions,
                                          bool quiet) {
  if (name.empty()) return std::nullopt;
  // A name from outside never climbs out of the asset folder.
  if (name.find("..") != std::string_view::npos || name.front() == '/') {
    if (!quiet) record_missing(name);
    return std::nullopt;
  }
  // The order of extensions is the order of preference: with ".png" before ".jpg", the PNG wins
  // when both exist.
  for (auto ext : extensions) {
    std::filesystem::path file = root_path() / (std::string(name) + std::string(ext));
    std::error_code ec;
    // With an error code, a file that cannot be examined counts as absent instead of throwing.
    if (std::filesystem::is_regular_file(file, ec)) return file;
  }
  if (!quiet) record_missing(name);
  return std::nullopt;
}

std::vector<std::string> list(std::string_view folder) {
  std::vector<std::string> entries;
  std::ifstream index(root_path() / std::string(folder) / "index.txt");
  for (std::string line; std::getline(index, line);)
    if (!line.empty()) entries.push_back(line);
  return entries;
}

std::string read_text(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

const std::vector<std::string>& missing() { return misses(); }

void record_missing(std::string_view name) {
  if (name.empty()) return;
  auto& m = misses();
  // Each name is kept once, however often it is asked for.
  if (std::find(m.begin(), m.end(), name) == m.end()) m.emplace_back(name);
}

}  // namespace zub::resources
