#pragma once
// The countries the game knows, by their ISO 3166-1 alpha-2 code (upper case; "XX" for a country not
// determined): the catalogue that names and places a detected country, and the shorter names that the
// versus screen writes beside an online fighter's flag. The two tables differ in a few codes and names
// (content/countries/countries.yaml).
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"

namespace zub {

inline constexpr std::string_view kUnknownCountry = "Unknown";

// One row of the catalogue.
struct CountryInfo {
  std::string countryCode;             // "AD"; "XX" for an undetermined country
  std::string countryName;             // English name
  std::string continentName;           // "Africa", ..., "South America", or "Unknown"
  float lng = 0;                       // longitude of its representative point, degrees east
  float lat = 0;                       // latitude, degrees north
  std::vector<std::string> languages;  // language tags, most important first; may be empty

  CountryInfo() = default;
  CountryInfo(std::string newCountryCode, std::string newCountryName, std::string newContinentName,
              float newLng, float newLat, std::vector<std::string> newLanguages);
};

struct CountryTables {
  std::vector<CountryInfo> catalogue;          // in code order, "XX" last
  std::map<std::string, std::string> shown;    // code -> the versus screen's name
  std::map<std::string, std::string> aliases;  // a code that stands for another ("UK" -> "GB")
};

// Reads content_root/countries/countries.yaml; a bad row stops loading with one content::Error.
CountryTables load_countries(const std::filesystem::path& content_root);
// The running game's tables, read from the assets on first use.
const CountryTables& country_tables();
void set_country_tables(CountryTables tables);

// The catalogue on a scene object. Its rows are the game's unless a scene gives its own.
class CountryData : public Component {
 public:
  std::vector<CountryInfo> countryInfo;
  CountryData();

  // The index of the first row of exactly this code (case counts), or -1.
  int GetCountryID(std::string_view cc) const;
  // The row's name or continent; "Unknown" for an index outside the rows or a code no row has.
  std::string GetCountryName(int id) const;
  std::string GetCountryName(std::string_view cc) const;
  std::string GetContinentName(int id) const;
  std::string GetContinentName(std::string_view cc) const;
};

// The versus screen's country names: a lookup leaves its answer in CountryString, and an unknown code
// leaves the last answer standing.
class CountryStrings : public Component {
 public:
  std::string CountryString;
  void GiveMeCountrySting(std::string_view CountryCode);
};

}  // namespace zub
