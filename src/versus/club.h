#pragma once
// The club: a carousel of the player's own fighters. The one shown becomes the career fighter and the
// next fight's fighter, and the button spends a permanent boost from the wallet on him: each adds 1 per
// cent to his attributes in every fight from now on, with no upper bound.
#include <optional>

#include "career/career_carousel.h"

namespace zub {

class GlobalPermanentBoost;
class PlaySingleAudio;
class UI_Sequence;

// The fighter's permanent boost after one more purchase from a stock of `stock`; none without stock.
constexpr std::optional<int> permanent_boost_bought(int on_fighter, int stock) {
  if (stock <= 0) return std::nullopt;
  return on_fighter + 1;
}

class Show_Club_Fighters : public FighterCarousel {
 public:
  GlobalPermanentBoost* GlobalPermanentBoost_Label = nullptr;  // the stock's label
  PlaySingleAudio* SuccessSound = nullptr;
  PlaySingleAudio* BeepSound = nullptr;  // the refusal
  UI_Sequence* BoostSequence = nullptr;  // the celebration
  Object* BannerGO = nullptr;            // shown when no permanent boost is in stock; optional
  int Load_All_Boosts = 0;               // the shown fighter's one-fight boosts

  void Start() override;
  void PermanentBoost();
  // Rewrites the shown fighter's attributes with his permanent boost and his boosts.
  void RecalcStats();

 protected:
  void fighter_shown() override;
};

}  // namespace zub
