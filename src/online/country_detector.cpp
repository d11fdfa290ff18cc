#include "online/country_detector.h"

#include "fighter/store_keys.h"
#include "platform/device/settings.h"
#include "platform/net/http.h"
#include "platform/storage/stores.h"

namespace zub {
namespace {
constexpr std::string_view kUnknown = "XX";
}  // namespace

std::string country_code(std::string_view text) {
  if (text == "UK") return "GB";
  const bool two_capitals =
      text.size() == 2 && text[0] >= 'A' && text[0] <= 'Z' && text[1] >= 'A' && text[1] <= 'Z';
  return two_capitals ? std::string(text) : std::string(kUnknown);
}

std::string country_from_answer(std::string_view json) {
  // Only the one field is wanted: "countryCode", a colon, and a quoted value without escapes.
  constexpr std::string_view key = "\"countryCode\"";
  const auto at = json.find(key);
  if (!json.starts_with('{') || at == std::string_view::npos) return std::string(kUnknown);
  std::string_view rest = json.substr(at + key.size());
  while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
  if (!rest.starts_with(':')) return std::string(kUnknown);
  rest.remove_prefix(1);
  while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
  if (!rest.starts_with('"')) return std::string(kUnknown);
  rest.remove_prefix(1);
  const auto end = rest.find('"');
  if (end == std::string_view::npos) return std::string(kUnknown);
  return country_code(rest.substr(0, end));
}

void CountryDetector::Start() { start_routine(detect()); }

Routine CountryDetector::detect() {
  net::RequestOptions options;
  options.max_bytes = 64 * 1024;
  options.timeout_seconds = 10;
  net::HttpAnswer answer = co_await net::get(settings().geo_json, options);
  done = true;
  if (!answer.ok()) co_return;
  Detected = country_from_answer(answer.text());
  plain_prefs().set_string(plain_keys::CountryCode, Detected);
  saves().save(tag_path(files::My_Multiplayer_Fighter, tags::CountryCode), Detected);
}

}  // namespace zub
