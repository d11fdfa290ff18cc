/*
 * Runs the country detection as a chain of routines. Locate takes a code from the caller, the
 * saved preference, the device or the IP service, in an order that depends on its arguments, and
 * gives it to the derived class's LoadData for names and flag. The routines pass their results
 * through countryCode, lng and lat, so a second Locate started before `done` would share these
 * fields with the first. An empty code or "XX" is what lets the chain move on to the next source.
 */
#include "online/country_detection.h"

#include <fmt/format.h>

#include "fighter/store_keys.h"
#include "online/geolocation_answer.h"
#include "online/loading_indicator.h"
#include "online/screen_ctrl.h"
#include "platform/device/location.h"
#include "platform/device/settings.h"
#include "platform/input/input.h"
#include "platform/log.h"
#include "platform/net/http.h"
#include "platform/render/texture.h"
#include "platform/resources/resources.h"
#include "platform/scene/object.h"
#include "platform/storage/stores.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "versus/countries.h"

namespace zub {
namespace {

constexpr std::string_view kUnknown = "XX";
constexpr std::string_view kNotFound = "Could not determine Location";
constexpr std::uint64_t kAnswerBytes = 64 * 1024;

bool undetermined(std::string_view code) { return code.empty() || code == kUnknown; }

// A picture by its asset name, without counting a miss: a country without a flag is expected.
bool picture_exists(const std::string& name) {
  static constexpr std::string_view kPicture[] = {".png", ".jpg"};
  return !name.empty() && resources::find(name, kPicture, true).has_value();
}

// Waits for an answer as the detectors do: looked for every 0.2 s, given up after 8 s.
Routine await_answer(net::HttpRequest request, std::shared_ptr<net::HttpAnswer> out) {
  // Counts the waits rather than reading a clock, so the limit is about 40 looks of 0.2 s each.
  float waited = 0;
  while (!request.done() && waited <= CountryLocator::kAnswerSeconds) {
    co_await real_seconds(CountryLocator::kPollSeconds);
    waited += CountryLocator::kPollSeconds;
  }
  // On a timeout *out is left untouched, so the "no answer" error that the caller put there
  // remains its result.
  if (!request.done()) co_return;
  *out = request.answer();
  if (!out->ok()) log::info("country: {}", out->error);
}

net::RequestOptions answer_options() {
  net::RequestOptions options;
  options.timeout_seconds = CountryLocator::kAnswerSeconds;
  // Caps the body at 64 KB, as the answer is a short text.
  options.max_bytes = kAnswerBytes;
  return options;
}

}  // namespace

void CountryLocator::Awake() {
  // A catalogue set beforehand is kept; the search on this object is only a fallback.
  if (!countryData) countryData = object().get<CountryData>();
  if (autoStart) start_routine(Locate());
}

// For callers that do not wait: the same detection as Locate(), run as a routine of this
// component.
void CountryLocator::LocateNow() { start_routine(Locate("", true)); }

Routine CountryLocator::Locate() { co_await Locate("", true); }

// Ignores the saved code, so a given "DE" goes straight to LoadData and no service is asked.
Routine CountryLocator::Locate(std::string useCountryCode) {
  co_await Locate(std::move(useCountryCode), false);
}

Routine CountryLocator::Locate(std::string useCountryCode, bool loadSavedData) {
  if (general())
    log::info("Locate: {}, {}", countryCode.empty() ? std::string("Current Location") : countryCode,
              loadSavedData ? "allowed to load saved location" : "ignoring saved data");
  done = success = false;
  // Has to come before the copy into countryCode and the catalogue lookup, so that both work with
  // "GB".
  if (useCountryCode == "UK") useCountryCode = "GB";
  countryCode = useCountryCode;
  countryName.clear();
  continentName.clear();
  statusMessage.clear();
  if (!useCountryCode.empty() && countryData) {
    const int row = countryData->GetCountryID(useCountryCode);
    // A negative row means the catalogue has no such code; lng and lat then keep the values they
    // had.
    if (row >= 0) {
      lng = countryData->countryInfo[std::size_t(row)].lng;
      lat = countryData->countryInfo[std::size_t(row)].lat;
    }
  }
  // A saved code replaces countryCode here, even one the caller has just given.
  const bool saved = loadSavedData && LoadSavedCountryCode();
  // The services are skipped only when a code was both given and saved. With a saved code alone
  // the block is entered, but a code such as "FR" passes through its tests without a request.
  if (!(saved && !useCountryCode.empty())) {
    // A given "XX" is not empty, so it skips the device and goes to the IP service.
    if (countryCode.empty())
      if (std::optional<Routine> device = device_lookup()) co_await std::move(*device);
    if (undetermined(countryCode)) {
      if (spins()) co_await next_frame{};
      on_asking(true);
      co_await GetCountryCodeViaIP();
      on_asking(false);
    }
    // Tested again because the IP lookup may also end without a code. LoadData then gets "XX" and
    // never an empty string.
    if (undetermined(countryCode)) {
      statusMessage = kNotFound;
      countryCode = kUnknown;
    }
  }
  // LoadData may change countryCode, so the save below has to follow it. The save depends on
  // success, which keeps "XX" out of the preference.
  success = LoadData(countryCode);
  done = true;
  if (success && saveCountryCode) plain_prefs().set_string(plain_keys::CountryCode, countryCode);
  if (general())
    log::info("CountryDetection.Locate: {} - {}, {}, {}", success ? "Located!" : "Could not locate.",
              countryCode, countryName, continentName);
}

bool CountryLocator::LoadSavedCountryCode() {
  // With saving off, a code left in the preferences by an earlier run is ignored too.
  if (!saveCountryCode || !plain_prefs().has(plain_keys::CountryCode)) return false;
  countryCode = plain_prefs().get_string(plain_keys::CountryCode);
  return true;
}

void CountryLocator::fill_names(const std::string& code) {
  countryCode = code;
  // Without a catalogue both names become the unknown-country text. They are not empty then, so
  // success in LoadData rests on the code.
  countryName = countryData ? countryData->GetCountryName(code) : std::string(kUnknownCountry);
  continentName = countryData ? countryData->GetContinentName(code) : std::string(kUnknownCountry);
}

Routine CountryLocator::GetCountryCodeViaIP() {
  auto answer = std::make_shared<net::HttpAnswer>();
  // Set before the wait, since await_answer writes nothing when the time runs out.
  answer->error = "no answer";
  co_await await_answer(net::get(settings().geo_json, answer_options()), answer);
  // An empty body counts as a failure like an error does; lng and lat are left as they were.
  if (!answer->ok() || answer->text().empty()) {
    countryCode = kUnknown;
    co_return;
  }
  const GeoAnswer geo = parse_geo_answer(answer->text());
  countryCode = geo.countryCode;
  lng = geo.lng;
  lat = geo.lat;
  if (general()) log::info("CountryCode from IP: {}", countryCode);
}

std::shared_ptr<Sprite> CountryDetection1::LoadFlag(const std::string& cc) const {
  // Only a code can name a flag: anything else would be a path into the assets.
  if (!two_capitals(cc)) return nullptr;
  const std::string name = "RealFlags/" + cc;
  return picture_exists(name) ? Sprite::load(name) : nullptr;
}

// The flag decides the result: a code without a picture becomes "XX", and the detection then
// reports failure.
bool CountryDetection1::LoadData(std::string code) {
  fill_names(code);
  flagTexture = LoadFlag(code);
  // A code that the game has no flag of counts as undetermined.
  if (!flagTexture) {
    countryCode = kUnknown;
    flagTexture = LoadFlag(countryCode);
  }
  // Placed after the flag check so that the fighter file gets the final code, "XX" included.
  saves().save(tag_path(files::My_Multiplayer_Fighter, tags::CountryCode), countryCode);
  if (FlagImage) {
    FlagImage->sprite = flagTexture;
    FlagImage->object().set_active(flagTexture != nullptr);
  }
  return !continentName.empty() && !countryName.empty() && !undetermined(countryCode);
}

void CountryDetection1::on_asking(bool asking) {
  if (!Loading) return;
  ScreenCtrl* screen = asking ? ScreenCtrl::instance() : nullptr;
  // Reached when the asking is over, and also when there is no screen scaler to place the
  // indicator with.
  if (!screen) return Loading->Hide();
  screen->CheckScreenDimensions();
  glm::vec2 at = glm::vec2(input().screen_size()) / 2.0f;
  if (LoadingSpot) {
    const Rect& r = LoadingSpot->screen_rect();
    // Turns the height around, as the rectangle is measured from the bottom and the indicator from
    // the top. On a screen 1080 high, a rectangle with y 100 and height 200 has its middle at 880.
    at = {r.x + r.w / 2, static_cast<float>(input().screen_size().y) - (r.y + r.h / 2)};
  }
  // The indicator turns about the layout's origin, the screen's centre, and is moved from the top left.
  Loading->Show(at / screen->ScaleFactor());
}

std::shared_ptr<Texture> CountryDetection::LoadFlag(const std::string& cc) const {
  if (!two_capitals(cc)) return nullptr;
  // Without a screen scaler the flags are looked for in the flag folder itself.
  const ScreenCtrl* screen = ScreenCtrl::instance();
  // Joins the scale's folder, flagPath and the code; without a scaler "DE" gives "flags/DE".
  const std::string name = (screen ? screen->ResourcePath() : std::string()) + flagPath + cc;
  return picture_exists(name) ? Texture::load(name) : nullptr;
}

bool CountryDetection::LoadData(std::string code) {
  fill_names(code);
  flagTexture = LoadFlag(code);
  // Only the picture falls back to "XX" here. countryCode stays, so unlike in CountryDetection1 a
  // country without a flag still counts as found.
  if (!flagTexture) flagTexture = LoadFlag(std::string(kUnknown));
  return !continentName.empty() && !countryName.empty() && !undetermined(countryCode);
}

// Each early return leaves countryCode empty, which makes Locate go on to the IP service.
Routine CountryDetection::GetCountryCodeViaGPS() {
  LocationService& device = location_service();
  if (!device.isEnabledByUser()) co_return;
  device.Start();
  // One wait is one second of real time, so the service gets at most 20 seconds to leave the
  // initializing state.
  int waits = kDeviceWaits;
  while (device.status() == LocationStatus::initializing && waits > 0) {
    co_await real_seconds(1);
    --waits;
  }
  if (waits < 1) {
    log::info("LocationService timed out");
    co_return;
  }
  if (device.status() == LocationStatus::failed) {
    log::info("Unable to determine device location");
    co_return;
  }
  const LocationFix fix = device.lastData();
  log::info("Location found: {} {} {} {} {}", fix.latitude, fix.longitude, fix.altitude,
            fix.horizontal_accuracy, fix.timestamp);
  lng = fix.longitude;
  lat = fix.latitude;
  device.Stop();
  // Zero for both coordinates is taken as no position, and no request is sent for it.
  if (lng == 0 && lat == 0) co_return;
  log::info("lng: {}, lat: {}", lng, lat);
  const std::string request = settings().geo_country_code + reverse_geocode_query(lat, lng, geonamesUsername);
  log::info("{}", request);
  auto answer = std::make_shared<net::HttpAnswer>();
  answer->error = "no answer";
  co_await await_answer(net::get(request, answer_options()), answer);
  // A body that opens with "<!" is a web page and not the expected answer, so it is logged to show
  // what came back.
  if (answer->ok() && answer->text().starts_with("<!")) log::info("{}", answer->text());
  // A failed request gives "XX", which Locate treats as undetermined and follows with the IP
  // lookup.
  countryCode = answer->ok() ? parse_reverse_geocode(answer->text()) : std::string(kUnknown);
}

}  // namespace zub
