#pragma once
// Finds the player's country once and keeps it: from the code saved by an earlier detection, else by
// asking the IP-geolocation service (the general detector first asks the device's location service
// and the reverse geocoding by coordinates). A code is two capital letters, "XX" for a country not
// determined, and is named from the country catalogue.
//
// CountryDetection1 is the game's detector: it shows the flag on a screen image and writes the code
// into the online fighter file, from where the versus screen shows it and the online exchange sends
// it. CountryDetection is the general one: it keeps its flag as a texture at the screen scaler's scale
// and writes no fighter file. Callers read the fields once `done` is true.
#include <memory>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "platform/scene/component.h"

namespace zub {

class CountryData;
class Image;
class LoadingIndicator;
class RectTransform;
struct Sprite;
class Texture;

// What both detectors share: the detection's steps and their results.
class CountryLocator : public Component {
 public:
  CountryData* countryData = nullptr;  // the catalogue; the one on this object when none is set
  bool autoStart = false;              // start Locate() when the component wakes
  bool saveCountryCode = false;        // read and write the plain preference "CountryCode"
  std::string countryCode;             // the detected or given code; "XX" when undetermined
  std::string countryName;             // the catalogue's name; "Unknown" for a code it has no row of
  std::string continentName;
  float lng = 0, lat = 0;            // the country's point, degrees
  glm::vec2 flagDimensions{56, 42};  // the flag's size for a screen that shows it
  std::string statusMessage;         // "Could not determine Location" after a failed detection
  bool done = false;                 // a detection has finished
  bool success = false;              // the last finished detection found a country

  static constexpr float kAnswerSeconds = 8;   // how long an answer is waited for
  static constexpr float kPollSeconds = 0.2f;  // how often it is looked for meanwhile

  void Awake() override;
  void LocateNow();
  // The saved code when there is one, else the services.
  Routine Locate();
  // The given code unless it is empty or "XX".
  Routine Locate(std::string useCountryCode);
  Routine Locate(std::string useCountryCode, bool loadSavedData);
  // Copies the saved code into countryCode, where saving is on and a code is saved.
  bool LoadSavedCountryCode();
  // Fills the names and the flag of a code; true when the country counts as determined.
  virtual bool LoadData(std::string useCountryCode) = 0;
  Routine GetCountryCodeViaIP();

 protected:
  // The general detector asks the device first, and says in the log what it does.
  virtual bool general() const { return false; }
  virtual std::optional<Routine> device_lookup() { return std::nullopt; }
  // A service is being asked (true) or has answered (false); a spinner for it waits for a laid-out frame.
  virtual void on_asking(bool) {}
  virtual bool spins() const { return false; }
  // The catalogue's names of a code.
  void fill_names(const std::string& code);
};

class CountryDetection1 : public CountryLocator {
 public:
  std::shared_ptr<Sprite> flagTexture;   // the flag found, or the "XX" flag
  Image* FlagImage = nullptr;            // shows the flag
  LoadingIndicator* Loading = nullptr;   // spins while a service is asked; optional
  RectTransform* LoadingSpot = nullptr;  // the rectangle it spins in the middle of

  bool LoadData(std::string useCountryCode) override;
  // The flag picture "RealFlags/" + code; none for a code the game has no flag of.
  std::shared_ptr<Sprite> LoadFlag(const std::string& cc) const;

 protected:
  void on_asking(bool asking) override;
  bool spins() const override { return Loading != nullptr; }
};

class CountryDetection : public CountryLocator {
 public:
  std::shared_ptr<Texture> flagTexture;  // the flag found, or the "XX" flag
  std::string geonamesUsername;          // sent to the reverse geocoding; optional
  std::string flagPath = "flags/";       // the folder of the flags under the scale's own folder

  static constexpr int kDeviceWaits = 20;  // seconds the location service may take to start

  bool LoadData(std::string useCountryCode) override;
  std::shared_ptr<Texture> LoadFlag(const std::string& cc) const;

  Routine GetCountryCodeViaGPS();

 protected:
  bool general() const override { return true; }
  std::optional<Routine> device_lookup() override { return GetCountryCodeViaGPS(); }
};

}  // namespace zub
