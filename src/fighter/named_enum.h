#pragma once
// An enumeration declared once with the names of its values, which content files and the log use.
#include <cstdint>
#include <span>
#include <string_view>

namespace zub {

// The names of an enumeration's values, indexed by value.
template <class E>
std::span<const std::string_view> enum_names();
// True for the enumerations declared with ZUB_NAMED_ENUM.
template <class E>
inline constexpr bool is_named_enum = false;

template <class E>
constexpr std::int32_t to_int(E value) {
  return static_cast<std::int32_t>(value);
}

}  // namespace zub

#define ZUB_ENUMERATOR(name) name,
#define ZUB_ENUM_NAME(name) #name,
// Values count from 0 in the order of the list.
#define ZUB_NAMED_ENUM(Type, LIST)                                          \
  enum class Type : std::int32_t { LIST(ZUB_ENUMERATOR) };                  \
  inline constexpr std::string_view Type##_names[] = {LIST(ZUB_ENUM_NAME)}; \
  template <>                                                               \
  inline constexpr bool is_named_enum<Type> = true;                         \
  template <>                                                               \
  inline std::span<const std::string_view> enum_names<Type>() {             \
    return Type##_names;                                                    \
  }
