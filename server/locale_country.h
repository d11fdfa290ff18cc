#pragma once
// The country this server answers for every player: the region of the host's locale, since a server on the
// player's own machine shares the player's locale.

#include <string>
#include <string_view>

namespace zub::server {

// The two upper-case letters after "_" in a locale name such as "de_DE.UTF-8"; "XX" for "C", "POSIX", an
// empty name or any other form.
std::string country_of_locale(std::string_view locale);

// LC_ALL when set and not empty, else LANG.
std::string country_of_environment();

}  // namespace zub::server
