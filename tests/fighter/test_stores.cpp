/*
 * Keeps the pointer behind stores() and answers reads from in-memory preferences and saves.
 * Preferences are looked up by their plain key. Saves hold one entry per value under a flat key
 * written file?tag=name, and file_of() cuts that back to the file wherever a question concerns a
 * whole file. The pointer starts null, so set_stores() has to come before the first call of
 * stores().
 */
#include "test_stores.h"

namespace zub {

namespace {
Stores* installed = nullptr;
}

Stores& stores() { return *installed; }
void set_stores(Stores* s) { installed = s; }

namespace testing {
namespace {

// A stored int or float answers for either type, so 2.9f read as an int gives 2. A string or a
// missing key gives nullopt, which the getters turn into their fallback.
template <class T>
std::optional<T> number(const std::map<std::string, StoredValue>& values, std::string_view key) {
  auto it = values.find(std::string(key));
  if (it == values.end()) return std::nullopt;
  if (auto* i = std::get_if<int>(&it->second)) return static_cast<T>(*i);
  if (auto* f = std::get_if<float>(&it->second)) return static_cast<T>(*f);
  return std::nullopt;
}

// "career?tag=Stage" gives "career", and a path without the marker comes back whole. The result
// points into the argument's characters and must not outlive them.
std::string_view file_of(std::string_view path) {
  auto at = path.find("?tag=");
  return at == std::string_view::npos ? path : path.substr(0, at);
}

}  // namespace

int MemoryPreferences::get_int(std::string_view key, int fallback) const {
  return number<int>(values_, key).value_or(fallback);
}
float MemoryPreferences::get_float(std::string_view key, float fallback) const {
  return number<float>(values_, key).value_or(fallback);
}
std::string MemoryPreferences::get_string(std::string_view key, std::string_view fallback) const {
  auto it = values_.find(std::string(key));
  if (it != values_.end())
    if (auto* s = std::get_if<std::string>(&it->second)) return *s;
  return std::string(fallback);
}
std::optional<StoredValue> MemoryPreferences::get(std::string_view key) const {
  auto it = values_.find(std::string(key));
  if (it == values_.end()) return std::nullopt;
  return it->second;
}
std::vector<std::string> MemoryPreferences::keys() const {
  std::vector<std::string> out;
  for (const auto& [k, v] : values_) out.push_back(k);
  return out;
}

// With a tag the exact entry must exist; without one, a single entry of that file is enough.
bool MemorySaves::exists(std::string_view path) const {
  if (path.find("?tag=") != std::string_view::npos) return values_.count(std::string(path)) > 0;
  for (const auto& [k, v] : values_)
    if (file_of(k) == path) return true;
  return false;
}
std::optional<StoredValue> MemorySaves::get(std::string_view path) const {
  auto it = values_.find(std::string(path));
  if (it == values_.end()) return std::nullopt;
  return it->second;
}
void MemorySaves::remove(std::string_view path) {
  if (path.find("?tag=") != std::string_view::npos) {
    values_.erase(std::string(path));
    return;
  }
  // The whole file name has to match: removing "a" drops "a?tag=x" and "a?tag=y" but keeps
  // "ab?tag=x".
  std::erase_if(values_, [&](const auto& entry) { return file_of(entry.first) == path; });
}
std::vector<std::string> MemorySaves::tags(std::string_view file) const {
  std::vector<std::string> out;
  for (const auto& [k, v] : values_)
    if (file_of(k) == file) out.push_back(k.substr(k.find("?tag=") + 5));
  return out;
}
std::vector<std::string> MemorySaves::files() const {
  std::vector<std::string> out;
  for (const auto& [k, v] : values_) {
    std::string file(file_of(k));
    // Comparing with the last name alone is enough because sorted keys that share the prefix
    // file?tag= stand next to one another.
    if (out.empty() || out.back() != file) out.push_back(file);
  }
  return out;
}

}  // namespace testing
}  // namespace zub
