/*
 * Answers typed reads from the cached table, and lists or clears its keys. The getters share one
 * helper, so a missing key and a value of another type both give the caller's fallback.
 */
#include "platform/storage/cached_preferences.h"

namespace zub {
namespace {

template <class T>
T typed(const StoredValue* value, T fallback) {
  // The type must match exactly: an int 3 read with get_float gives the fallback, not 3.0.
  const T* typed_value = value ? std::get_if<T>(value) : nullptr;
  return typed_value ? *typed_value : fallback;
}

}  // namespace

int CachedPreferences::get_int(std::string_view key, int fallback) const {
  return typed(table_.find(key), fallback);
}

float CachedPreferences::get_float(std::string_view key, float fallback) const {
  return typed(table_.find(key), fallback);
}

std::string CachedPreferences::get_string(std::string_view key, std::string_view fallback) const {
  return typed(table_.find(key), std::string(fallback));
}

void CachedPreferences::clear() {
  // keys() is a separate list, so the removals cannot upset the loop.
  for (auto& key : keys()) table_.remove(key);
}

std::optional<StoredValue> CachedPreferences::get(std::string_view key) const {
  const StoredValue* value = table_.find(key);
  return value ? std::optional(*value) : std::nullopt;
}

std::vector<std::string> CachedPreferences::keys() const {
  return table_.keys_from("", [](const std::string&) { return true; });
}

}  // namespace zub
