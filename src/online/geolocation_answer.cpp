#include "online/geolocation_answer.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace zub {
namespace {

bool blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view skip_blanks(std::string_view s) {
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  return s;
}

// The value after the first occurrence of `key`: past the key's closing quote, a colon and blanks,
// up to its closing quote, or for a bare value up to a comma or a brace. Empty when there is none.
std::string_view value_of(std::string_view json, std::string_view key) {
  const auto at = json.find(key);
  if (at == std::string_view::npos) return {};
  std::string_view rest = json.substr(at + key.size());
  if (rest.starts_with('"')) rest.remove_prefix(1);
  rest = skip_blanks(rest);
  if (!rest.starts_with(':')) return {};
  rest = skip_blanks(rest.substr(1));
  if (rest.starts_with('"')) {
    rest.remove_prefix(1);
    const auto end = rest.find('"');
    return end == std::string_view::npos ? std::string_view{} : rest.substr(0, end);
  }
  return rest.substr(0, std::min(rest.find_first_of(",}"), rest.size()));
}

}  // namespace

bool two_capitals(std::string_view code) {
  return code.size() == 2 &&
         std::all_of(code.begin(), code.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

float lenient_number(std::string_view text) {
  std::string digits;
  for (char c : text)
    if (c != ',' && c != '_' && !blank(c)) digits += c;
  std::string_view s = digits;
  if (s.starts_with('+')) s.remove_prefix(1);
  float value = 0;
  const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (error != std::errc{} || end != s.data() + s.size() || !std::isfinite(value)) return 0;
  return value;
}

GeoAnswer parse_geo_answer(std::string_view json) {
  GeoAnswer answer;
  const std::string_view code = value_of(json, "countryCode");
  if (two_capitals(code)) answer.countryCode = code;
  answer.lng = lenient_number(value_of(json, "longitude"));
  answer.lat = lenient_number(value_of(json, "latitude"));
  return answer;
}

std::string parse_reverse_geocode(std::string_view answer) {
  if (answer.size() < 2 || !two_capitals(answer.substr(0, 2))) return "XX";
  // "DEU" or "Deutschland" is not a code followed by the end of the line.
  if (answer.size() > 2 && std::isalpha(static_cast<unsigned char>(answer[2]))) return "XX";
  return std::string(answer.substr(0, 2));
}

std::string reverse_geocode_query(float lat, float lng, std::string_view username) {
  std::string query =
      fmt::format("?lat={}&lng={}", std::clamp(lat, -90.0f, 90.0f), std::clamp(lng, -180.0f, 180.0f));
  if (username.empty()) return query;
  query += "&username=";
  for (unsigned char c : username) {
    const bool plain = std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~';
    query += plain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
  }
  return query;
}

}  // namespace zub
