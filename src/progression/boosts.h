#pragma once
// Boosts: the wallet's count of one-fight boosts, and putting them on the fighter of the next fight.
// Each boost on a fighter (the fighter file's tag "Boosts", at most kMostBoosts) raises every attribute
// by 1 per cent in that fighter's next fight, which sets the tag back to 0.
//
// The component sits on the text that shows the wallet's count; its object also carries the refusal
// sound (PlaySingleAudio). Screens that show a fighter redraw his labels through CalcAndShow_Boosts.
#include <functional>
#include <optional>
#include <string_view>

#include "fighter/attribute_labels.h"
#include "fighter/fighter_stats.h"
#include "platform/scene/component.h"

namespace zub {

class Object;
class Text;

inline constexpr int kMostBoosts = 10;  // boosts on one fighter

// The fighter's boosts after one more is put on, or none when it already carries the most.
constexpr std::optional<int> boost_added(int on_fighter) {
  if (on_fighter >= kMostBoosts) return std::nullopt;
  return on_fighter + 1;
}

// The boosts stored on the named fighter's file; 0 when the tag is absent.
int fighter_boosts(std::string_view fighter);
// Whether the fighter was ever boosted: only then do the screens redraw his labels.
bool fighter_has_boost_tag(std::string_view fighter);

class Boosts : public Component {
 public:
  int CurrentBoost = 0;  // the wallet's count, as last read or written here
  Text* Power_Text = nullptr;
  Text* Health_Text = nullptr;
  Text* Speed_Text = nullptr;
  Text* Stamina_Text = nullptr;
  Text* Defence_Text = nullptr;
  Text* TotalStrength_Text = nullptr;
  Object* UI_SequenceGO = nullptr;         // carries the celebration played when a boost is put on
  Object* Boost_Flash_Light_GO = nullptr;  // shown, playing "ColorFlash", when a boost is put on
  Object* UnlockBorder_GO = nullptr;       // the fighter's lock border: while shown, nothing is put on
  int ExtraBoosts = 0;                     // the fighter's boosts after the last one put on
  FighterStats Script_Prefab_Player1;      // the record whose labels are drawn
  // The screen that shows the fighter: gives the record it shows, or none. A screen binds it to its
  // own record when it wires the component; without it the last record taken stays.
  std::function<const FighterStats*()> SelectionScript;
  Object* InfoBorder = nullptr;  // shown when the fighter already carries the most boosts
  int Load_All_Boosts = 0;       // the fighter's boosts as last read

  void Start() override;

  // Adds to the wallet's count (negative spends, 0 only redraws) and redraws it. No lower bound.
  void CalcBoost(int addBoost);
  // Puts one boost from the wallet on the fighter of the next fight ("Player1").
  void Add_Boost_Points();
  // Rewrites the shown fighter's labels with his boosts and permanent boost; nothing for a fighter
  // never boosted.
  void CalcAndShow_Boosts();

 private:
  void refuse();
  bool record_taken_ = false;
};

}  // namespace zub
