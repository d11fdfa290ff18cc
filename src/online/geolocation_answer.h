#pragma once
// What the two geolocation services answer, read without trusting them: an answer of any bytes and
// any length gives a result and never reads past its end.
//
// The IP service answers JSON in which "countryCode", "longitude" and "latitude" each stand before a
// colon and a value (quoted, as the service writes them, or bare). The reverse geocoding by coordinates
// answers a text that begins with the code.
#include <string>
#include <string_view>

namespace zub {

struct GeoAnswer {
  std::string countryCode;  // two capital letters as the service wrote them; empty when there were none
  float lng = 0;            // degrees east; 0 when missing or unreadable
  float lat = 0;            // degrees north; likewise
};

// The first occurrence of each key counts, also at the end of a longer key name.
GeoAnswer parse_geo_answer(std::string_view json);

// A decimal number read leniently: blanks around it, a sign, thousands separators, an exponent. 0 for
// anything else, or a number beyond a float.
float lenient_number(std::string_view text);

// The code at the start of a reverse-geocoding answer; "XX" for a short answer, a markup page or
// anything but two capital letters.
std::string parse_reverse_geocode(std::string_view answer);

// The reverse-geocoding query for a point, clamped to the globe: "?lat=..&lng=.." and "&username=.."
// when a user name is given (percent-encoded).
std::string reverse_geocode_query(float lat, float lng, std::string_view username);

// Two ASCII capitals, the only codes that name a flag picture.
bool two_capitals(std::string_view code);

}  // namespace zub
