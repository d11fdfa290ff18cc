/*
 * Cuts a two-letter region out of a locale name, taken from the environment or given by the
 * caller, and falls back to "XX" whenever the form does not fit.
 */
#include "locale_country.h"

#include <cstdlib>

namespace zub::server {

std::string country_of_locale(std::string_view locale) {
  const std::size_t underscore = locale.find('_');
  // Two characters must follow the underscore, so "de_D" ends here and region[1] below exists.
  if (underscore == std::string_view::npos || underscore + 3 > locale.size()) return "XX";
  const std::string_view region = locale.substr(underscore + 1, 2);
  const bool letters = region[0] >= 'A' && region[0] <= 'Z' && region[1] >= 'A' && region[1] <= 'Z';
  // The region ends the name or is followed by the codeset or the modifier.
  const bool ends =
      underscore + 3 == locale.size() || locale[underscore + 3] == '.' || locale[underscore + 3] == '@';
  return letters && ends ? std::string(region) : "XX";
}

std::string country_of_environment() {
  for (const char* variable : {"LC_ALL", "LANG"}) {
    const char* value = std::getenv(variable);
    // The first variable with a value decides, even when it names no region: LC_ALL=C gives "XX"
    // although LANG is "de_DE.UTF-8".
    if (value && *value) return country_of_locale(value);
  }
  return "XX";
}

}  // namespace zub::server
