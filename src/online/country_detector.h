#pragma once
// The player's country, asked of the geolocation service once a visit: two capital letters, "GB" for
// "UK", "XX" when the answer says nothing usable. It is kept for the flag and for the online fighter.
#include <string>
#include <string_view>

#include "platform/scene/component.h"
#include "platform/ui/image.h"

namespace zub {

class LoadingIndicator;
class RectTransform;

// The country code in a geolocation answer ({"countryCode":"DE",...}); "XX" for anything else.
std::string country_from_answer(std::string_view json);
// Two capital letters, "UK" read as "GB"; "XX" otherwise.
std::string country_code(std::string_view text);

// The flag sprite of a code, "RealFlags/XX" for one the game has no flag of.
std::string flag_sprite(std::string_view code);

// Finds the country once: the code saved from an earlier answer, else the geolocation service. The
// online fighter file always gets a code ("XX" when none was found); only a found code is saved.
class CountryDetector : public Component {
 public:
  Image* FlagImage = nullptr;            // shows the country's flag
  LoadingIndicator* Loading = nullptr;   // spins while the service is asked; optional
  RectTransform* LoadingSpot = nullptr;  // the rectangle it spins in the middle of
  std::string countryCode;               // "XX" for an undetermined country
  bool done = false;
  bool success = false;

  void Start() override;

 private:
  Routine Locate();
  void show_loading();
  void finish(std::string code);
};

}  // namespace zub
