#pragma once
// The fighter store: the roster fighters on sale that the player does not own, one at a time on a
// body, for gold. A bought fighter joins the own fighters with a tenth of his template's attributes
// (the attribute screen trains him up to them) and becomes the career fighter and the next fight's.
#include <string>
#include <vector>

#include "fighter/fighter_display.h"
#include "fighter/fighter_stats.h"
#include "platform/scene/component.h"
#include "progression/fighter_labels.h"

namespace zub {

class Object;
class Text;

// The strength a store fighter has when bought and the one he can reach: the template's total over
// ten and the total, both cut to whole numbers.
struct StoreStrength {
  int when_bought;
  int trained;
};
StoreStrength store_strength(const FighterStats& fighter);

// Whether gold buys a fighter of that price: it must exceed it.
constexpr bool affords_fighter(int gold, int price) { return gold > price; }

// The names of the store fighters that the player does not own, in roster order.
std::vector<std::string> fighters_on_sale();

class Store_Fighter : public Component {
 public:
  FighterDisplay display;                       // the anchor and the body on show
  std::vector<std::string> AllAvaibleFighters;  // the fighters on sale, by Name
  FighterStats Script_Prefab_Player1;           // the record on show
  int Player1Counter = 0;
  FighterLabels labels;
  Text* StartPrice_Text = nullptr;
  Text* TotalStartStrength = nullptr;
  Text* TotalEndStrength = nullptr;
  Object* GlobalGold_GO = nullptr;  // carries the gold label
  Object* BeepSound = nullptr;      // carries the refusal sound
  Object* sold_out = nullptr;       // shown, and `for_sale` hidden, when every fighter is owned
  Object* for_sale = nullptr;

  void Start() override;
  void CreatePlayer1(const std::string& Player_To_Load);
  void SwipeLeft();
  void SwipeRight();
  void BuyFighter();

 private:
  void show_sold_out();
};

}  // namespace zub
