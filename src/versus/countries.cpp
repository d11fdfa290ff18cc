/*
 * Reads the country file into a catalogue, display names and aliases, keeps one set of these
 * tables for the whole program and answers lookups by code or index. The tables are loaded by the
 * first country_tables() call unless set_country_tables() came earlier. CountryData copies the
 * catalogue when it is constructed, so replacing the tables later leaves it as it was;
 * CountryStrings consults the shared tables at every call.
 */
#include "versus/countries.h"

#include <fmt/format.h>

#include <cctype>
#include <optional>

#include "platform/resources/content_file.h"
#include "platform/resources/resources.h"

namespace zub {
namespace {

std::optional<CountryTables> g_tables;

const content::Node& need(const content::Node& map, std::string_view key) {
  const content::Node* value = map.find(key);
  if (!value) map.fail(fmt::format("\"{}\" is missing", key));
  return *value;
}

std::string code_of(const content::Node& node) {
  // The length is tested first, so both indexed characters exist. The casts matter because
  // std::isupper is undefined for a negative char, which a byte of UTF-8 text can be. "GB" passes;
  // "gb" and "GBR" fail.
  const std::string& code = node.text();
  if (code.size() != 2 || !std::isupper(static_cast<unsigned char>(code[0])) ||
      !std::isupper(static_cast<unsigned char>(code[1])))
    node.fail(fmt::format("\"{}\" is no two-letter upper-case code", code));
  return code;
}

CountryInfo read_row(const content::Node& row) {
  // Longitude comes first in the file: [1.5, 42.5] gives lng 1.5 and lat 42.5.
  const content::Node& point = need(row, "point");
  if (point.items().size() != 2) point.fail("a point is [longitude, latitude]");
  std::vector<std::string> languages;
  for (const content::Node& tag : need(row, "languages").items()) languages.push_back(tag.text());
  return {code_of(need(row, "code")),  need(row, "name").text(),    need(row, "continent").text(),
          point.items()[0].as_float(), point.items()[1].as_float(), std::move(languages)};
}

}  // namespace

CountryInfo::CountryInfo(std::string newCountryCode, std::string newCountryName, std::string newContinentName,
                         float newLng, float newLat, std::vector<std::string> newLanguages)
    : countryCode(std::move(newCountryCode)),
      countryName(std::move(newCountryName)),
      continentName(std::move(newContinentName)),
      lng(newLng),
      lat(newLat),
      languages(std::move(newLanguages)) {}

CountryTables load_countries(const std::filesystem::path& content_root) {
  const content::Node document = content::read(content_root / "countries" / "countries.yaml");
  CountryTables tables;
  for (const content::Node& row : need(document, "countries").items()) {
    tables.catalogue.push_back(read_row(row));
    // The row was pushed just above, so back() is its entry. A row without "shown" adds no display
    // name.
    if (const content::Node* shown = row.find("shown"))
      tables.shown[tables.catalogue.back().countryCode] = shown->text();
  }
  // These rows are written after the catalogue's, so a code present in both ends with the name
  // given here.
  if (const content::Node* extra = document.find("shown_only"))
    for (const content::Node& row : extra->items())
      tables.shown[code_of(need(row, "code"))] = need(row, "shown").text();
  if (const content::Node* aliases = document.find("aliases"))
    for (const auto& [key, value] : aliases->entries()) tables.aliases[code_of(key)] = code_of(value);
  return tables;
}

const CountryTables& country_tables() {
  // If loading throws, g_tables stays empty and the next call tries again.
  if (!g_tables) g_tables = load_countries(resources::root() / "content");
  return *g_tables;
}

void set_country_tables(CountryTables tables) { g_tables = std::move(tables); }

CountryData::CountryData() : countryInfo(country_tables().catalogue) {}

int CountryData::GetCountryID(std::string_view cc) const {
  for (std::size_t i = 0; i < countryInfo.size(); ++i)
    if (countryInfo[i].countryCode == cc) return static_cast<int>(i);
  return -1;
}

std::string CountryData::GetCountryName(int id) const {
  // GetCountryID's -1 for an unknown code ends here as well, which is how the lookup by code comes
  // to give "Unknown".
  if (id < 0 || id >= static_cast<int>(countryInfo.size())) return std::string(kUnknownCountry);
  return countryInfo[static_cast<std::size_t>(id)].countryName;
}

std::string CountryData::GetCountryName(std::string_view cc) const {
  return GetCountryName(GetCountryID(cc));
}

std::string CountryData::GetContinentName(int id) const {
  if (id < 0 || id >= static_cast<int>(countryInfo.size())) return std::string(kUnknownCountry);
  return countryInfo[static_cast<std::size_t>(id)].continentName;
}

std::string CountryData::GetContinentName(std::string_view cc) const {
  return GetContinentName(GetCountryID(cc));
}

void CountryStrings::GiveMeCountrySting(std::string_view CountryCode) {
  const auto& shown = country_tables().shown;
  // The map is keyed by std::string with the default ordering, so the view has to be copied into a
  // string for find.
  if (const auto found = shown.find(std::string(CountryCode)); found != shown.end())
    CountryString = found->second;
}

}  // namespace zub
