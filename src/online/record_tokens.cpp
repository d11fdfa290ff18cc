/*
 * Builds a record by appending tokens to one string and reads it back by cutting at the slashes.
 * TokenWriter gathers the text until str or take hands it out. A reader calls split first and
 * passes single tokens to the read functions, which judge a token as a whole.
 */
#include "online/record_tokens.h"

#include <charconv>
#include <climits>
#include <cmath>

#include <fmt/format.h>

namespace zub::record {

std::string safe_text(std::string_view value) {
  std::string out(value);
  for (char& c : out)
    if (c == '/') c = '-';
  // Compared after the slashes are replaced, and as a whole: "_FIGHTER" becomes "-FIGHTER", while
  // "_FIGHTER2" stays.
  if (out == kFighterMarker) out[0] = '-';
  return out;
}

void TokenWriter::text(std::string_view value) {
  out_ += safe_text(value);
  out_ += '/';
}

void TokenWriter::marker(std::string_view marker) {
  out_ += marker;
  out_ += '/';
}

void TokenWriter::integer(long long value) { out_ += fmt::format("{}/", value); }

void TokenWriter::number(float value) {
  // fmt writes the shortest round trip and never uses the locale's separator.
  out_ += fmt::format("{}/", std::isfinite(value) ? value : 0.0f);
}

void TokenWriter::boolean(bool value) { out_ += value ? "true/" : "false/"; }

std::vector<std::string_view> split(std::string_view text) {
  std::vector<std::string_view> tokens;
  // "a//b" gives "a" and an empty token. The views point into the caller's text, which must
  // outlive them.
  for (std::size_t end; (end = text.find('/')) != std::string_view::npos; text.remove_prefix(end + 1))
    tokens.push_back(text.substr(0, end));
  return tokens;
}

int read_int(std::string_view token) {
  long long value = 0;
  // from_chars does not accept a leading plus, so one is dropped here.
  if (!token.empty() && token.front() == '+') token.remove_prefix(1);
  auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
  // The whole token must be the number: "12x" gives 0, and so does 3000000000, which fits long
  // long but not int.
  if (error != std::errc() || end != token.data() + token.size() || value < INT_MIN || value > INT_MAX)
    return 0;
  return static_cast<int>(value);
}

float read_float(std::string_view token) {
  float value = 0;
  auto [end, error] =
      std::from_chars(token.data(), token.data() + token.size(), value, std::chars_format::general);
  if (error != std::errc() || end != token.data() + token.size() || !std::isfinite(value)) return 0;
  return value;
}

bool read_bool(std::string_view token) { return token == "true"; }

}  // namespace zub::record
