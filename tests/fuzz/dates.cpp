// The daily reward's dates: the web page's Date header and the stored claim text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "online/reward_dates.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  constexpr zub::UnixSeconds kYear10000 = 253402300800;
  if (auto at = zub::parse_http_date(text); at && *at >= 0 && *at < kYear10000) {
    // A date that was read can be written and read back as a claim, to the minute.
    const zub::UnixSeconds again = zub::parse_claim_date(zub::format_claim_date(*at));
    if (*at - again < 0 || *at - again >= 60) std::abort();
  }
  const zub::UnixSeconds claim = zub::parse_claim_date(text);
  if (claim != zub::kEarliest) (void)zub::days_between(claim, claim + zub::kDaySeconds);
  return 0;
}
