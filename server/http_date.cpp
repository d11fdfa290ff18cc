/*
 * Turns day text into a calendar day, and a moment into the text of an HTTP date. parse_day yields
 * the day a Clock may hold; the Clock overload of http_date puts that day into the present moment
 * and leaves the formatting to the time_point overload.
 */
#include "http_date.h"

#include <charconv>
#include <cstdio>
#include <ctime>

namespace zub::server {

std::optional<std::chrono::sys_days> parse_day(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  auto number = [&](std::size_t at, std::size_t length) -> std::optional<int> {
    int value = 0;
    const char* first = text.data() + at;
    const auto [end, error] = std::from_chars(first, first + length, value);
    // from_chars stops at the first character that does not fit, so the end is checked as well:
    // "2x" would otherwise pass as 2.
    if (error != std::errc() || end != first + length) return std::nullopt;
    return value;
  };
  const auto year = number(0, 4);
  const auto month = number(5, 2);
  const auto day = number(8, 2);
  if (!year || !month || !day) return std::nullopt;
  const std::chrono::year_month_day date{std::chrono::year(*year),
                                         std::chrono::month(static_cast<unsigned>(*month)),
                                         std::chrono::day(static_cast<unsigned>(*day))};
  // Digits alone are not enough: 2026-02-30 parses but is no calendar day.
  if (!date.ok()) return std::nullopt;
  return std::chrono::sys_days(date);
}

std::string http_date(std::chrono::system_clock::time_point moment) {
  // Fixed English names, as the HTTP format requires; strftime would follow the process locale.
  static constexpr const char* weekdays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static constexpr const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const std::time_t seconds = std::chrono::system_clock::to_time_t(moment);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[40];
  std::snprintf(text, sizeof text, "%s, %02d %s %04d %02d:%02d:%02d GMT", weekdays[utc.tm_wday], utc.tm_mday,
                months[utc.tm_mon], utc.tm_year + 1900, utc.tm_hour, utc.tm_min, utc.tm_sec);
  return text;
}

std::string http_date(const Clock& clock) {
  const auto now = std::chrono::system_clock::now();
  if (!clock.day) return http_date(now);
  // The time since midnight UTC. With day 2027-01-03 and a real time of 2026-12-29 11:20:05, the
  // answer reads 2027-01-03 11:20:05.
  const auto time_of_day = now - std::chrono::floor<std::chrono::days>(now);
  return http_date(*clock.day + time_of_day);
}

}  // namespace zub::server
