/*
 * Finds the country in one routine started by Start. Locate takes the saved code or asks the
 * service, and both ways end in finish, which alone sets the result fields, the stores and the
 * flag image. Text from outside passes through country_code first, so finish receives two capitals
 * in either case.
 */
#include "online/country_detector.h"

#include "fighter/store_keys.h"
#include "online/loading_indicator.h"
#include "platform/device/settings.h"
#include "platform/input/input.h"
#include "platform/net/http.h"
#include "platform/render/texture.h"
#include "platform/resources/resources.h"
#include "platform/scene/object.h"
#include "platform/storage/stores.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace zub {
namespace {
constexpr std::string_view kUnknown = "XX";
}  // namespace

std::string country_code(std::string_view text) {
  if (text == "UK") return "GB";
  const bool two_capitals =
      text.size() == 2 && text[0] >= 'A' && text[0] <= 'Z' && text[1] >= 'A' && text[1] <= 'Z';
  // Lower case is not corrected: "de" gives "XX", as does any text of another length.
  return two_capitals ? std::string(text) : std::string(kUnknown);
}

std::string country_from_answer(std::string_view json) {
  // Only the one field is wanted: "countryCode", a colon, and a quoted value without escapes.
  constexpr std::string_view key = "\"countryCode\"";
  const auto at = json.find(key);
  // The text must open as a JSON object, and the first place where the quoted key occurs is the
  // one used.
  if (!json.starts_with('{') || at == std::string_view::npos) return std::string(kUnknown);
  // From {"countryCode": "UK"} what remains here is : "UK"}. The steps below take off the colon,
  // the blanks and the opening quote, and country_code turns UK into "GB".
  std::string_view rest = json.substr(at + key.size());
  while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
  if (!rest.starts_with(':')) return std::string(kUnknown);
  rest.remove_prefix(1);
  while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
  if (!rest.starts_with('"')) return std::string(kUnknown);
  rest.remove_prefix(1);
  const auto end = rest.find('"');
  // A value cut off before its closing quote is refused, so half an answer cannot pass for a code.
  if (end == std::string_view::npos) return std::string(kUnknown);
  return country_code(rest.substr(0, end));
}

std::string flag_sprite(std::string_view code) {
  static constexpr std::string_view kPicture[] = {".png"};
  const std::string name = "RealFlags/" + std::string(code);
  // finish compares with this exact fallback name to recognise a missing flag, so the two must
  // change together.
  return resources::find(name, kPicture, true) ? name : "RealFlags/XX";
}

void CountryDetector::Start() { start_routine(Locate()); }

Routine CountryDetector::Locate() {
  const std::string saved = plain_prefs().get_string(plain_keys::CountryCode);
  // The saved text is checked like an answer; anything that is not a usable code leads to a new
  // request.
  if (country_code(saved) != kUnknown) {
    finish(country_code(saved));
    co_return;
  }
  if (Loading) co_await next_frame{};  // the spot is laid out by then
  show_loading();
  net::RequestOptions options;
  options.max_bytes = 64 * 1024;
  options.timeout_seconds = 8;
  net::HttpAnswer answer = co_await net::get(settings().geo_json, options);
  // A failed request also goes through finish, so `done` becomes true and the indicator is hidden.
  finish(answer.ok() ? country_from_answer(answer.text()) : std::string(kUnknown));
}

void CountryDetector::show_loading() {
  ScreenCtrl* screen = ScreenCtrl::instance();
  if (!Loading || !screen) return;
  screen->CheckScreenDimensions();
  glm::vec2 at = glm::vec2(input().screen_size()) / 2.0f;
  if (LoadingSpot) {
    const Rect& r = LoadingSpot->screen_rect();
    // The rectangle counts from the bottom and the indicator from the top: at height 720, y 20 and
    // height 40 give 680.
    at = {r.x + r.w / 2, static_cast<float>(input().screen_size().y) - (r.y + r.h / 2)};
  }
  // The indicator turns about the layout's origin, the screen's centre, and is moved from the top left.
  Loading->Show(at / screen->ScaleFactor());
}

void CountryDetector::finish(std::string code) {
  // Also runs when a saved code was used and the indicator was never shown.
  if (Loading) Loading->Hide();
  // A code that the game has no flag of counts as undetermined.
  if (flag_sprite(code) == "RealFlags/XX") code = kUnknown;
  countryCode = code;
  success = code != kUnknown;
  done = true;
  // "XX" is not saved, so the next visit asks the service again.
  if (success) plain_prefs().set_string(plain_keys::CountryCode, code);
  saves().save(tag_path(files::My_Multiplayer_Fighter, tags::CountryCode), code);
  if (FlagImage) {
    FlagImage->sprite = Sprite::load(flag_sprite(code));
    FlagImage->object().set_active(FlagImage->sprite != nullptr);
  }
}

}  // namespace zub
