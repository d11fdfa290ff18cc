#pragma once
// The server's idea of now, and its text form for the HTTP Date header. The day can be moved, so that the
// game's daily reward can be tested across days.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace zub::server {

struct Clock {
  // When set, every answer carries this day with the real time of day; otherwise the real date.
  std::optional<std::chrono::sys_days> day;
};

// Parses "YYYY-MM-DD" (a real calendar day); none for anything else.
std::optional<std::chrono::sys_days> parse_day(std::string_view text);

// The clock's present moment, for example "Tue, 29 Dec 2026 11:20:05 GMT".
std::string http_date(const Clock& clock);
std::string http_date(std::chrono::system_clock::time_point moment);

}  // namespace zub::server
