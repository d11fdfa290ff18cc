#pragma once
// The pack stores: a panel that sells packs of one wallet entry for another currency, one pack on show
// at a time. The four stores (ability points and permanent boosts for gold, boosts and training tickets
// for silver) are one PackStore; each keeps its own names for the operations the screen binds.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"

namespace zub {

class Object;
class Text;

// One pack: its price in the paying currency and the units it credits.
struct Pack {
  int price = 0;
  int units = 0;
};

struct PackPurchase {
  int paid_balance;      // the paying currency after the purchase
  int credited_balance;  // the credited entry after it
};
// Buying a pack: none when the balance is below the price (a balance equal to it buys).
constexpr std::optional<PackPurchase> buy_pack(int balance, int credited, Pack pack) {
  if (balance < pack.price) return std::nullopt;
  return PackPurchase{balance - pack.price, credited + pack.units};
}

// What tells one pack store from another.
struct PackStoreKind {
  std::string_view pays;     // wallet key paid with: Gold or Silver
  std::string_view credits;  // wallet key credited
};

class PackStore : public Component {
 public:
  explicit PackStore(PackStoreKind kind) : kind_(kind) {}

  std::vector<Pack> packs;          // in the order the arrows step through them
  Object* panel = nullptr;          // the store panel that Activate_Visual_Store shows
  int Swipe_Counter = 0;            // the pack on show
  Object* Gold_GO = nullptr;        // carries the gold label
  Object* Global_Silver = nullptr;  // carries the silver label
  Object* BeepSoundGO = nullptr;    // carries the refusal sound
  Text* count_text = nullptr;       // "X" and the pack's units
  Text* price_text = nullptr;       // the pack's price, plain digits
  // Redraws the credited entry's label after a purchase; none leaves every label as it is.
  std::function<void()> redraw_credited;

  const PackStoreKind& kind() const { return kind_; }

  // Shows the panel with the first pack on it.
  void Activate_Visual_Store();
  void swipe(int delta);
  // Buys the pack on show, or plays the refusal sound when the balance is short of its price.
  void buy();

 private:
  void draw();
  PackStoreKind kind_;
};

class Abilities_Store : public PackStore {
 public:
  Abilities_Store();
  void SwipeLeftAbillityPointss() { swipe(-1); }
  void SwipeRightAbillityPointss() { swipe(1); }
  void BuyThisAbillityPoints() { buy(); }
};

class Boost_Script_Store : public PackStore {
 public:
  Boost_Script_Store();
  void SwipeLeftBoosts() { swipe(-1); }
  void SwipeRightBoosts() { swipe(1); }
  void BuyThisBoost() { buy(); }
};

class TicketScript : public PackStore {
 public:
  TicketScript();
  void SwipeLeftTickets() { swipe(-1); }
  void SwipeRightTickets() { swipe(1); }
  void BuyThisTicket() { buy(); }
};

class PermanentBoost : public PackStore {
 public:
  PermanentBoost();
  void SwipeLeftPermanentBoosts() { swipe(-1); }
  void SwipeRightPermanentBoosts() { swipe(1); }
  void BuyThisPermanentBoost() { buy(); }
};

// The packs of each store, read from content_root/store/packs.yaml: a list of {price, units} under each
// store's key (ability_points, boosts, tickets, permanent_boosts). A bad entry is a content::Error.
struct PackLists {
  std::vector<Pack> ability_points, boosts, tickets, permanent_boosts;
};
PackLists load_packs(const std::string& content_root);

}  // namespace zub
