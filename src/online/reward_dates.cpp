/*
 * Converts between date texts and seconds by way of a day count. The parsers eat a view from the
 * front with number and take, then hand the fields to assemble, which checks them and does the
 * arithmetic. parse_claim_date tries the slash form first and falls back to the HTTP form. Its
 * failures come out as kEarliest, so callers compare with that value instead of handling an error.
 */
#include "online/reward_dates.h"

#include <array>
#include <cctype>
#include <charconv>
#include <climits>

#include <fmt/format.h>

namespace zub {
namespace {

constexpr std::array<std::string_view, 12> kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Days from 1970-01-01 to a civil date (proleptic Gregorian).
std::int64_t days_from_civil(std::int64_t y, unsigned m, unsigned d) {
  // Years are counted from March, which puts the leap day last; January and February belong to the
  // year before.
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // Days since 1 March: 1 April gives (153 * 1 + 2) / 5 = 31.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // A 400-year era has 146097 days, and 719468 days lie between 1 March of year 0 and 1 January
  // 1970. That January day has era 4 and doe 135080: 584388 + 135080 - 719468 = 0.
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

struct Civil {
  std::int64_t year;
  unsigned month, day;
};
// The inverse of days_from_civil, with the same March-based years; the last line moves January and
// February back into the following civil year.
Civil civil_from_days(std::int64_t z) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // Takes out the leap days before dividing by 365, so that the last day of a leap year does not
  // count as the next year.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  return {static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2), m, d};
}

// Reads a whole number at the front of the text; none when there is none.
std::optional<int> number(std::string_view& text, int most_digits) {
  int value = 0;
  // At most most_digits characters are looked at, a minus sign included; assemble refuses the
  // negative values. On failure the text is left unconsumed.
  auto end = text.data() + std::min<std::size_t>(text.size(), static_cast<std::size_t>(most_digits));
  auto [at, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || at == text.data()) return std::nullopt;
  text.remove_prefix(static_cast<std::size_t>(at - text.data()));
  return value;
}
bool take(std::string_view& text, std::string_view what) {
  if (!text.starts_with(what)) return false;
  text.remove_prefix(what.size());
  return true;
}

std::optional<UnixSeconds> assemble(int year, int month, int day, int hour, int minute, int second) {
  // Second 60, a leap second, is let through and counts as the first second of the next minute.
  if (month < 1 || month > 12 || day < 1 || day > 31 || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
      second < 0 || second > 60 || year < 1 || year > 9999)
    return std::nullopt;
  // A day past the month's end comes back as another day: 29 February 2027 returns as 1 March, and
  // 1 differs from 29.
  const Civil check =
      civil_from_days(days_from_civil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)));
  if (check.day != static_cast<unsigned>(day)) return std::nullopt;  // 31 April and the like
  return days_from_civil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) * kDaySeconds +
         hour * 3600 + minute * 60 + second;
}

}  // namespace

std::optional<UnixSeconds> parse_http_date(std::string_view t) {
  // An optional weekday: "Tue, ".
  if (t.size() > 5 && t[3] == ',') t.remove_prefix(t[4] == ' ' ? 5 : 4);
  auto day = number(t, 2);
  if (!day || !take(t, " ") || t.size() < 3) return std::nullopt;
  int month = 0;
  for (std::size_t i = 0; i < kMonths.size(); ++i)
    if (t.starts_with(kMonths[i])) month = static_cast<int>(i) + 1;
  if (!month) return std::nullopt;
  t.remove_prefix(3);
  if (!take(t, " ")) return std::nullopt;
  auto year = number(t, 4);
  if (!year || !take(t, " ")) return std::nullopt;
  auto hour = number(t, 2);
  if (!hour || !take(t, ":")) return std::nullopt;
  auto minute = number(t, 2);
  if (!minute || !take(t, ":")) return std::nullopt;
  auto second = number(t, 2);
  if (!second) return std::nullopt;
  // Any other zone, such as " +0100", is refused, since its offset would not be applied.
  if (!t.empty() && t != " GMT") return std::nullopt;
  return assemble(*year, month, *day, *hour, *minute, *second);
}

UnixSeconds parse_claim_date(std::string_view text) {
  std::string_view t = text;
  std::optional<int> month, day, year, hour;
  // The chain works on the copy t and may stop halfway, so the fallback gets the untouched text.
  // "29 Dec 2026 ..." reads 29 as the month, then fails on the missing slash.
  if (!((month = number(t, 2)) && take(t, "/") && (day = number(t, 2)) && take(t, "/") &&
        (year = number(t, 4)) && take(t, " ") && (hour = number(t, 2))))
    return parse_http_date(text).value_or(kEarliest);
  int minute = 0, second = 0;
  const bool has_minutes = take(t, ":");
  if (has_minutes) {
    const auto m = number(t, 2);
    if (!m) return kEarliest;
    minute = *m;
    if (take(t, ":")) {
      const auto s = number(t, 2);
      if (!s) return kEarliest;
      second = *s;
    }
  }
  int h = *hour;
  if (take(t, " ")) {
    // The 12-hour clock: 12 AM is midnight, 12 PM noon.
    if (*hour < 1 || *hour > 12) return kEarliest;
    // The remainder maps 12 to 0 before the afternoon's 12 is added: 3 PM gives 15.
    if (take(t, "AM"))
      h = *hour % 12;
    else if (take(t, "PM"))
      h = *hour % 12 + 12;
    else
      return kEarliest;
  } else if (!has_minutes) {
    return kEarliest;  // an hour alone needs its AM or PM
  }
  if (!t.empty()) return kEarliest;
  return assemble(*year, *month, *day, h, minute, second).value_or(kEarliest);
}

std::string format_claim_date(UnixSeconds at) {
  // Rounds down for times before 1970 too: -1 gives day -1 and second 86399 of that day, where
  // plain division would give day 0.
  const std::int64_t days = at >= 0 ? at / kDaySeconds : (at - kDaySeconds + 1) / kDaySeconds;
  const std::int64_t in_day = at - days * kDaySeconds;
  const Civil c = civil_from_days(days);
  const int hour = static_cast<int>(in_day / 3600), minute = static_cast<int>(in_day / 60 % 60);
  const int h12 = hour % 12 == 0 ? 12 : hour % 12;
  // Seconds are not written, so a time read back lies up to 59 seconds earlier, on the same day.
  return fmt::format("{}/{}/{} {}:{:02} {}", c.month, c.day, c.year, h12, minute, hour < 12 ? "AM" : "PM");
}

UnixSeconds GetDateTime(const std::vector<std::pair<std::string, std::string>>& headers) {
  const auto upper = [](std::string_view name) {
    std::string out(name);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
  };
  // The first header with that name decides, even when its value cannot be read.
  for (const auto& [name, value] : headers)
    if (upper(name) == "DATE") return parse_claim_date(value);
  return kEarliest;
}

std::int64_t days_between(UnixSeconds a, UnixSeconds b) {
  // Counts midnights, not spans of 24 hours: 11:59 PM to 12:01 AM is one day.
  auto day = [](UnixSeconds s) { return s >= 0 ? s / kDaySeconds : (s - kDaySeconds + 1) / kDaySeconds; };
  return day(b) - day(a);
}

}  // namespace zub
