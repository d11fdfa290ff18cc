/*
 * Gives views of an answer's body and headers, valid only while that data lives.
 */
#include <algorithm>
#include <cctype>

#include "platform/net/http.h"

namespace zub::net {

std::span<const std::uint8_t> HttpAnswer::bytes() const {
  const std::string_view t = text();
  return {reinterpret_cast<const std::uint8_t*>(t.data()), t.size()};
}

std::string_view HttpAnswer::header(std::string_view name) const {
  // std::tolower needs values in the range of unsigned char; a negative char would be undefined.
  auto same = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
  for (const auto& [key, value] : headers)
    if (std::equal(key.begin(), key.end(), name.begin(), name.end(), same)) return value;
  return {};
}

}  // namespace zub::net
