// The typed reads of the save files: numbers convert into each other, anything else reads the default.
#include <cmath>

#include "platform/storage/stores.h"

namespace zub {
namespace {

template <class T>
T number(const std::optional<StoredValue>& value, T fallback) {
  if (!value) return fallback;
  if (auto* i = std::get_if<int>(&*value)) return static_cast<T>(*i);
  if (auto* f = std::get_if<float>(&*value)) {
    if constexpr (std::is_same_v<T, int>) {
      // A float that no int holds (infinite, not a number, too large) is no number for an int.
      if (!std::isfinite(*f) || std::fabs(*f) >= 2147483648.0f) return fallback;
    }
    return static_cast<T>(*f);
  }
  return fallback;
}

}  // namespace

int SaveStore::load_int(std::string_view path, int fallback) const { return number(get(path), fallback); }

float SaveStore::load_float(std::string_view path, float fallback) const {
  return number(get(path), fallback);
}

bool SaveStore::load_bool(std::string_view path, bool fallback) const {
  auto value = get(path);
  const bool* b = value ? std::get_if<bool>(&*value) : nullptr;
  return b ? *b : fallback;
}

std::string SaveStore::load_string(std::string_view path, std::string_view fallback) const {
  auto value = get(path);
  const std::string* s = value ? std::get_if<std::string>(&*value) : nullptr;
  return s ? *s : std::string(fallback);
}

}  // namespace zub
