#pragma once
// The device's location service. A desktop has no receiver: its service knows the place that the
// setting `location` gives ("latitude,longitude" in degrees) and counts as switched off by the player
// without one. A started service reports its fix at once, or fails when the setting cannot be read.
#include <string_view>

namespace zub {

enum class LocationStatus { stopped, initializing, running, failed };

struct LocationFix {
  float latitude = 0;             // degrees north
  float longitude = 0;            // degrees east
  float altitude = 0;             // metres
  float horizontal_accuracy = 0;  // metres
  double timestamp = 0;           // seconds since 1970
};

class LocationService {
 public:
  virtual ~LocationService() = default;
  virtual bool isEnabledByUser() const = 0;
  virtual void Start() = 0;
  virtual void Stop() = 0;
  virtual LocationStatus status() const = 0;
  virtual LocationFix lastData() const = 0;
};

// Reads "latitude,longitude" (blanks allowed around each) into the fix; false, leaving it as it was,
// for anything else or a point off the globe.
bool parse_location(std::string_view text, LocationFix& fix);

// The running game's service: the settings' one unless a test put its own.
LocationService& location_service();
void set_location_service(LocationService* service);  // none: back to the settings' one

}  // namespace zub
