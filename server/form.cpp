/*
 * Takes fields out of a request and refuses what does not fit by throwing BadRequest, so a
 * returned value has passed its reader's checks. Each public reader starts with raw_field, which
 * makes an absent field a 400, and tests the size before the content where a size limit applies.
 */
#include "form.h"

#include <charconv>

namespace zub::server {
namespace {

// URL-encoded bodies and query strings land in params; multipart forms in files.
std::string raw_field(const httplib::Request& req, const char* name) {
  // A name present in both places is taken from the params.
  if (req.has_param(name)) return req.get_param_value(name);
  if (req.has_file(name)) return req.get_file_value(name).content;
  throw BadRequest(400, std::string("missing field ") + name);
}

[[noreturn]] void bad(const char* name, const char* why) {
  throw BadRequest(400, std::string("bad field ") + name + ": " + why);
}

bool has_control_character(std::string_view text) {
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f) return true;
  }
  return false;
}

bool is_utf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The high bits of the lead byte give the length: 0xC3 >> 5 is 6, so two bytes. A stray
    // continuation byte such as 0x80 gives 0 and is refused, so i always advances.
    const std::size_t length = lead < 0x80         ? 1
                               : (lead >> 5) == 6  ? 2
                               : (lead >> 4) == 14 ? 3
                               : (lead >> 3) == 30 ? 4
                                                   : 0;
    // Also refuses a sequence cut off by the end of the text, which keeps the loop below within
    // bounds.
    if (length == 0 || i + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      if ((static_cast<unsigned char>(text[i + k]) >> 6) != 2) return false;
    }
    i += length;
  }
  return true;
}

}  // namespace

std::string device_id_field(const httplib::Request& req) {
  std::string id = raw_field(req, "DeviceID");
  if (id.empty() || id.size() > 64) bad("DeviceID", "must hold 1 to 64 characters");
  for (const char c : id) {
    const bool allowed =
        (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == '_';
    if (!allowed) bad("DeviceID", "letters, digits, - and _ only");
  }
  return id;
}

std::string player_name_field(const httplib::Request& req, const char* name) {
  std::string value = raw_field(req, name);
  if (value.empty() || value.size() > 64) bad(name, "must hold 1 to 64 bytes");
  if (has_control_character(value) || !is_utf8(value))
    bad(name, "must be UTF-8 text without control characters");
  return value;
}

std::int64_t integer_field(const httplib::Request& req, const char* name, std::int64_t lowest,
                           std::int64_t highest) {
  const std::string text = raw_field(req, name);
  std::int64_t value = 0;
  // from_chars skips no spaces and takes no plus sign. It stops at the first character that does
  // not fit, so "12a" leaves end short of the text, and overflow sets error.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size())
    bad(name, "not a whole number");
  if (value < lowest || value > highest)
    throw BadRequest(400, std::string("bad field ") + name + ": out of range");
  return value;
}

std::string record_field(const httplib::Request& req, const char* name, std::size_t max_bytes,
                         RecordShape shape) {
  std::string value = raw_field(req, name);
  // Status 413 tells an oversized record from a malformed one, which gets 400.
  if (value.size() > max_bytes) throw BadRequest(413, std::string("field ") + name + " is too large");
  if (has_control_character(value)) bad(name, "holds a control character");
  constexpr std::string_view fighter = "_FIGHTER/";
  // Handled before value.back(), which needs at least one character. Empty is valid for the other
  // two shapes.
  if (value.empty()) {
    if (shape == RecordShape::one_fighter) bad(name, "is empty");
    return value;
  }
  if (value.back() != '/') bad(name, "must end with /");
  if (shape != RecordShape::tokens && !value.starts_with(fighter)) bad(name, "must begin with _FIGHTER/");
  return value;
}

}  // namespace zub::server
