#pragma once
// The dates of the daily reward: today comes from a web page's Date header, never the device clock,
// and the last claim is kept as text ("12/17/2026 3:36 PM"). Days change at midnight GMT.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zub {

// Seconds since 1 January 1970, GMT.
using UnixSeconds = std::int64_t;
// What a text that no form reads counts as: earlier than any real date.
inline constexpr UnixSeconds kEarliest = INT64_MIN / 2;
inline constexpr UnixSeconds kDaySeconds = 86400;

// "Tue, 29 Dec 2026 11:20:05 GMT" and the forms without the weekday or the zone; none otherwise.
std::optional<UnixSeconds> parse_http_date(std::string_view text);
// "M/d/yyyy h:mm tt" (and the same with seconds, or a 24-hour clock), or an HTTP date; kEarliest
// when none fits.
UnixSeconds parse_claim_date(std::string_view text);
std::string format_claim_date(UnixSeconds at);
// Today's date from a web answer's headers: the one named "DATE" in any case, read as a claim date;
// kEarliest without it or when no form reads it.
UnixSeconds GetDateTime(const std::vector<std::pair<std::string, std::string>>& headers);

// Whole calendar days from a to b (negative when b is earlier).
std::int64_t days_between(UnixSeconds a, UnixSeconds b);

}  // namespace zub
