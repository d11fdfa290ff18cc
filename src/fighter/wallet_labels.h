#pragma once
// The wallet's labels: a text that shows one balance ("1.234.567") and spends from it. Each currency
// has its own component and operation, which the screens bind by name; they all work alike.
//
// Calc...(cost) subtracts the cost, stores the balance and redraws this label only; a cost of 0 only
// redraws (after a screen changed the balance itself). There is no check: callers test the balance
// against the price first.
#include <string>
#include <string_view>

#include "fighter/store_keys.h"
#include "platform/scene/component.h"

namespace zub {

class Text;

class WalletLabel : public Component {
 public:
  explicit WalletLabel(std::string_view key) : key_(key) {}
  std::string_view key() const { return key_; }
  // What the label shows, as last drawn.
  const std::string& shown() const { return shown_; }

  // Shows the balance.
  void Start() override;

 protected:
  void spend_and_show(int cost);

 private:
  void show(int balance);
  std::string_view key_;
  std::string shown_;
};

class GlobalGoldScript : public WalletLabel {
 public:
  GlobalGoldScript() : WalletLabel(keys::Gold) {}
  void CalcGold(int Gold_Cost) { spend_and_show(Gold_Cost); }
};

class GlobalExpScript : public WalletLabel {
 public:
  GlobalExpScript() : WalletLabel(keys::Silver) {}
  void CalcSilver(int Silver_Cost) { spend_and_show(Silver_Cost); }
};

class GlobalAbillityPoints : public WalletLabel {
 public:
  GlobalAbillityPoints() : WalletLabel(keys::AbillityPoints) {}
  void CalcAbillityPoints(int AbillityPoints_Cost) { spend_and_show(AbillityPoints_Cost); }
};

// The online fighter's ability points, which can be bought for gold.
class GlobalMultiplayerAttributes : public WalletLabel {
 public:
  GlobalMultiplayerAttributes() : WalletLabel(keys::MultiplayerAbillityPoints) {}
  // A second label of the same balance, redrawn after a purchase; optional.
  GlobalMultiplayerAttributes* FakeGO = nullptr;

  void CalcAbillityPoints(int AbillityPoints_Cost) { spend_and_show(AbillityPoints_Cost); }
  // Buys the points for the fixed gold price; short of it, plays the clip of the object's audio
  // source as the refusal beep and changes nothing. No gold label is redrawn.
  void Fake_Buy_Points(int Amount_That_You_Buy);
};

class GlobalPermanentBoost : public WalletLabel {
 public:
  GlobalPermanentBoost() : WalletLabel(keys::PermanentBoosts) {}
  void CalcPermanentBoosts(int PermanentBoosts_Cost) { spend_and_show(PermanentBoosts_Cost); }
};

class GlobalTrainingTickets : public WalletLabel {
 public:
  GlobalTrainingTickets() : WalletLabel(keys::TrainingTickets) {}
  void CalcTrainingTickets(int TrainingTickets_Cost) { spend_and_show(TrainingTickets_Cost); }
};

// The free-gold button; it redraws no label.
class AddGold : public Component {
 public:
  void AddGoldFunc();
};

// The legacy currency's holder; it does nothing.
class Coins : public Component {
 public:
  int CurrentCoins = 0;
};

}  // namespace zub
