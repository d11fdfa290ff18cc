#pragma once
// Reading the form fields of a request. Nothing uploaded is trusted: each reader checks presence, size and
// shape, and throws BadRequest, which the route turns into a 4xx answer with one line of text.

#include <httplib.h>

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zub::server {

struct BadRequest : std::runtime_error {
  BadRequest(int status, const std::string& text) : std::runtime_error(text), status(status) {}
  int status;  // 4xx
};

// Largest accepted sizes, in bytes, of each record; the whole body is capped above their sum.
inline constexpr std::size_t max_progress_bytes = 64 * 1024;
inline constexpr std::size_t max_fighters_bytes = 256 * 1024;
inline constexpr std::size_t max_moves_bytes = 256 * 1024;
inline constexpr std::size_t max_online_record_bytes = 8 * 1024;
inline constexpr std::size_t max_body_bytes = 1024 * 1024;

// "DeviceID": 1 to 64 letters, digits, "-" or "_".
std::string device_id_field(const httplib::Request& req);

// A player's games-service name ("GooglePlayID"): 1 to 64 bytes of valid UTF-8 without control characters.
std::string player_name_field(const httplib::Request& req, const char* name);

// A whole number in decimal within [lowest, highest].
std::int64_t integer_field(const httplib::Request& req, const char* name, std::int64_t lowest,
                           std::int64_t highest);

enum class RecordShape {
  tokens,        // empty, or tokens each ended by "/"
  fighter_list,  // empty, or records each begun by the token "_FIGHTER"
  one_fighter,   // one record begun by the token "_FIGHTER"
};

// A token text of at most max_bytes, free of control characters; returned byte for byte.
std::string record_field(const httplib::Request& req, const char* name, std::size_t max_bytes,
                         RecordShape shape);

}  // namespace zub::server
