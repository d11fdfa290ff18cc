/*
 * Checks content values as they are read, so that a mistake stops the bake with a message that
 * points at its place. The first group works on parsed nodes and reports through the node at
 * fault. read_index parses a plain text list itself, so it counts lines and builds its error
 * positions by hand.
 */
#include "content_fields.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace zub::bake::sound {

void only_keys(const content::Node& map, std::initializer_list<std::string_view> keys) {
  for (const auto& [key, value] : map.entries())
    if (std::find(keys.begin(), keys.end(), key.text()) == keys.end())
      key.fail(fmt::format("unknown key \"{}\"", key.text()));
}

// Both limits are allowed values. The fallback is returned without a range check, so a caller may
// pass one outside the limits.
float number(const content::Node& map, std::string_view key, float fallback, float low, float high) {
  const content::Node* node = map.find(key);
  if (!node) return fallback;
  const float v = node->as_float();
  if (v < low || v > high) node->fail(fmt::format("{} must be from {} to {}, not {}", key, low, high, v));
  return v;
}

int whole(const content::Node& map, std::string_view key, int fallback, int low, int high) {
  const content::Node* node = map.find(key);
  if (!node) return fallback;
  const int v = node->as_int();
  if (v < low || v > high) node->fail(fmt::format("{} must be from {} to {}, not {}", key, low, high, v));
  return v;
}

const std::string& asset_name(const content::Node& node) {
  const std::string& t = node.text();
  // all_of is true for an empty string, hence the separate test. The unsigned char parameter
  // matters because isalnum is undefined for negative values, which bytes above 127 can be as
  // plain char.
  const bool ok = !t.empty() && std::all_of(t.begin(), t.end(),
                                            [](unsigned char c) { return std::isalnum(c) || c == '_'; });
  if (!ok) node.fail(fmt::format("\"{}\" is not a name (letters, digits and _ only)", t));
  return t;
}

}  // namespace zub::bake::sound

#include <fstream>
#include <set>

namespace zub::bake::sound {

// Compares both ways: each listed name must have its file, then each file with the extension must
// have been listed.
std::vector<std::string> read_index(const std::filesystem::path& folder, std::string_view extension) {
  const std::filesystem::path index = folder / "index.txt";
  std::ifstream in(index);
  if (!in) throw content::Error(fmt::format("{}: cannot be read", index.string()));
  std::vector<std::string> names;
  std::set<std::string> seen;
  std::string line;
  // The number also advances on blank and comment lines, so it matches the line in an editor.
  // Trimming the end also removes the carriage return of Windows line endings.
  for (int number = 1; std::getline(in, line); ++number) {
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    auto fail = [&](std::string_view what) {
      throw content::Error(fmt::format("{}:{}: {}", index.string(), number, what));
    };
    if (!seen.insert(line).second) fail(fmt::format("\"{}\" is listed twice", line));
    if (!std::filesystem::exists(folder / (line + std::string(extension))))
      fail(fmt::format("\"{}\" has no file {}{}", line, line, extension));
    names.push_back(line);
  }
  for (const auto& file : std::filesystem::directory_iterator(folder))
    if (file.path().extension() == extension && !seen.contains(file.path().stem().string()))
      throw content::Error(fmt::format("{}: not listed in {}", file.path().string(), index.string()));
  return names;
}

}  // namespace zub::bake::sound
