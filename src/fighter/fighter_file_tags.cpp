/*
 * Reads a fighter file's tags as the type the caller wants. The getters all go through typed,
 * which looks the tag up, returns none when it is missing and throws DamagedTag when convert
 * refuses the value. The getters for required tags then turn none into a DamagedTag as well.
 */
#include "fighter/fighter_file_tags.h"

#include <fmt/format.h>

#include "fighter/store_keys.h"

namespace zub {
namespace {

constexpr float kIntLimit = 2147483648.0f;  // 2^31: every float strictly inside converts to an int

// The words complete the reader's log line, as in "tag Height is not a whole number".
template <class T>
constexpr std::string_view type_name() {
  if constexpr (std::is_same_v<T, std::string>) return "text";
  if constexpr (std::is_same_v<T, int>) return "a whole number";
  if constexpr (std::is_same_v<T, float>) return "a number";
  return "true or false";
}

template <class T>
std::optional<T> convert(const StoredValue& value) {
  if (const auto* exact = std::get_if<T>(&value)) return *exact;
  if constexpr (std::is_same_v<T, float>) {
    // Whole numbers beyond 2^24 may be rounded: 16777217 becomes 16777216.
    if (const auto* i = std::get_if<int>(&value)) return static_cast<float>(*i);
  }
  if constexpr (std::is_same_v<T, int>) {
    // A float beyond the whole numbers (or not a number at all) is damage, not a value.
    if (const auto* f = std::get_if<float>(&value))
      if (*f > -kIntLimit && *f < kIntLimit) return static_cast<int>(*f);
  }
  return std::nullopt;
}

template <class T>
T required(const std::optional<T>& value, std::string_view tag) {
  if (!value) throw DamagedTag{std::string(tag), "missing"};
  return *value;
}

}  // namespace

std::string FighterFileTags::path(std::string_view tag) const { return tag_path(file_, tag); }

template <class T>
std::optional<T> FighterFileTags::typed(std::string_view tag) const {
  auto value = store_.get(path(tag));
  if (!value) return std::nullopt;
  auto converted = convert<T>(*value);
  if (!converted) throw DamagedTag{std::string(tag), fmt::format("not {}", type_name<T>())};
  return converted;
}

std::string FighterFileTags::text(std::string_view tag) const { return required(text_if(tag), tag); }
int FighterFileTags::whole(std::string_view tag) const { return required(whole_if(tag), tag); }
float FighterFileTags::number(std::string_view tag) const { return required(number_if(tag), tag); }
// No number stands in for a bool: a stored 1 is damage here.
bool FighterFileTags::flag(std::string_view tag) const { return required(typed<bool>(tag), tag); }
std::optional<std::string> FighterFileTags::text_if(std::string_view tag) const {
  return typed<std::string>(tag);
}
std::optional<int> FighterFileTags::whole_if(std::string_view tag) const { return typed<int>(tag); }
std::optional<float> FighterFileTags::number_if(std::string_view tag) const { return typed<float>(tag); }

}  // namespace zub
