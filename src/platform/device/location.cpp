/*
 * Turns the text of the `location` setting into a fix and serves it through the location service
 * interface. Start parses the setting and records the outcome in the status, which callers read
 * before they take the fix from lastData. A service put in by set_location_service takes the place
 * of this one until it is set back to null.
 */
#include "platform/device/location.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <string>

#include "platform/device/settings.h"

namespace zub {
namespace {

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

bool read_degrees(std::string_view s, float& out) {
  s = trimmed(s);
  // from_chars takes a minus sign but no plus, so "+13.4" has to lose its sign first.
  if (s.starts_with('+')) s.remove_prefix(1);
  const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), out);
  // Trailing text such as "52.5N" leaves the end short of the text and fails. from_chars also
  // reads "inf" and "nan", and a NaN would slip through the range comparisons in parse_location.
  return error == std::errc{} && end == s.data() + s.size() && std::isfinite(out);
}

// The place of the settings, fixed for the run.
class SettingsLocation : public LocationService {
 public:
  // Any text that is not blank counts as enabled, even an unreadable one; that shows up later as a
  // failed Start.
  bool isEnabledByUser() const override { return !trimmed(settings().location).empty(); }
  void Start() override {
    status_ = parse_location(settings().location, fix_) ? LocationStatus::running : LocationStatus::failed;
    fix_.timestamp =
        std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
  }
  void Stop() override { status_ = LocationStatus::stopped; }
  LocationStatus status() const override { return status_; }
  LocationFix lastData() const override { return fix_; }

 private:
  LocationStatus status_ = LocationStatus::stopped;
  LocationFix fix_;
};

LocationService* installed = nullptr;

}  // namespace

bool parse_location(std::string_view text, LocationFix& fix) {
  const auto comma = text.find(',');
  if (comma == std::string_view::npos) return false;
  // Both numbers go into locals first, so a bad longitude after a good latitude leaves the fix
  // untouched.
  float lat = 0, lng = 0;
  if (!read_degrees(text.substr(0, comma), lat) || !read_degrees(text.substr(comma + 1), lng)) return false;
  if (std::abs(lat) > 90 || std::abs(lng) > 180) return false;
  fix.latitude = lat;
  fix.longitude = lng;
  return true;
}

LocationService& location_service() {
  static SettingsLocation from_settings;
  // The installed service is not owned here: it must outlive its use or be taken out with null.
  return installed ? *installed : from_settings;
}

void set_location_service(LocationService* service) { installed = service; }

}  // namespace zub
