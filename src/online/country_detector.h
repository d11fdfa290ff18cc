#pragma once
// The player's country, asked of the geolocation service once a visit: two capital letters, "GB" for
// "UK", "XX" when the answer says nothing usable. It is kept for the flag and for the online fighter.
#include <string>
#include <string_view>

#include "platform/scene/component.h"

namespace zub {

// The country code in a geolocation answer ({"countryCode":"DE",...}); "XX" for anything else.
std::string country_from_answer(std::string_view json);
// Two capital letters, "UK" read as "GB"; "XX" otherwise.
std::string country_code(std::string_view text);

class CountryDetector : public Component {
 public:
  std::string Detected;  // empty until the answer came
  bool done = false;

  void Start() override;

 private:
  Routine detect();
};

}  // namespace zub
