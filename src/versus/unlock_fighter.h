#pragma once
// Buys the versus screen's player 1 for the old currency "Coins", which only an early installation
// still holds (nothing adds to it), and makes him owned. Its object carries the refusal sound, the
// sound source of the unlock sound and the switch that hides the offer once it is taken.
#include <memory>

#include "platform/scene/component.h"

namespace zub {

class AudioClip;
class SelectionScene;
class Text;
class UI_Sequence;

class UnlockFighter : public Component {
 public:
  Text* Coins_Text = nullptr;               // the coins left, as a plain number
  Text* PriceText = nullptr;                // the price of the fighter on offer; optional
  SelectionScene* Selection_GO = nullptr;   // whose player 1 is bought
  UI_Sequence* SequenceGO = nullptr;        // the celebration; optional
  std::shared_ptr<AudioClip> Unlock_Sound;  // played on the object's own sound source
  Object* OfferGO = nullptr;                // shown while player 1 is for sale and coins are held

  // Pays the fighter's price from "Coins" and adds him to the owned fighters; too few coins, a fighter
  // already owned or one without a price only sounds the refusal.
  void UnlockFighterFunc();
  void Player_UnlockSound();

  void LateUpdate() override;
};

// Whether the fighter of that name can be bought for coins now: for sale, not owned, the price held.
bool can_unlock(std::string_view name, int price, int coins);

}  // namespace zub
