// The geolocation service's answer and any text taken as a country code.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "online/country_detector.h"

namespace {
bool two_capitals(const std::string& code) {
  return code.size() == 2 && code[0] >= 'A' && code[0] <= 'Z' && code[1] >= 'A' && code[1] <= 'Z';
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (!two_capitals(zub::country_from_answer(text)) || !two_capitals(zub::country_code(text))) std::abort();
  return 0;
}
