#pragma once
// The item stores: gloves, shorts, hair styles and tattoos that the player does not own yet, one on
// show at a time on a body, sold for gold or silver. Buying makes an item owned (a tag of its name in
// the kind's owned-items file); wearing puts it on the fighter of the next fight. The four stores are
// one ItemStore; each keeps its own names for the operations the screen binds.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fighter/skin_script.h"
#include "platform/scene/component.h"

namespace zub {

class Object;
class Text;

enum class Currency { gold, silver, none };

// What an item costs: gold when its gold price is above 0, else silver when that is not 0, else it is
// not for sale.
struct ItemPrice {
  Currency currency;
  int amount;
};
constexpr ItemPrice item_price(const SkinScript& item) {
  if (item.Gold_PriceInt > 0) return {Currency::gold, item.Gold_PriceInt};
  if (item.Silver_PriceInt != 0) return {Currency::silver, item.Silver_PriceInt};
  return {Currency::none, 0};
}

// What tells one item store from another.
struct ItemStoreKind {
  std::string_view folder;      // the catalogue's resource folder
  std::string_view owned_file;  // the owned-items file, without ".txt"
  std::string_view worn_tag;    // the fighter-file tag that wearing writes
  bool skip_not_in_store;       // NotInStore items are kept out
  bool skip_unnamed;            // items with an empty NameString are kept out
  int held_back;                // the store counts as empty with this many items or fewer left
};

// The items of a catalogue on sale: not available from the start, not owned, and passing the kind's
// own test (`thai`: for the gloves stores, the kind of glove sold; none for the others).
std::vector<SkinScript> items_on_sale(const ItemStoreKind& kind, std::optional<bool> thai);

class ItemStore : public Component {
 public:
  explicit ItemStore(ItemStoreKind kind) : kind_(kind) {}

  std::vector<SkinScript> all_items;  // the catalogue, in its order
  std::vector<SkinScript> on_sale;
  int SwipeCounter = 0;             // the item on show
  std::string SavedString;          // the last owned tag read
  std::vector<Object*> Hide, Show;  // the empty-store view hides and shows these
  Object* panel = nullptr;          // the item view
  Object* Gold_GO = nullptr;        // carries the gold label
  Object* Global_Silver = nullptr;  // carries the silver label
  Object* BeepSoundGO = nullptr;    // carries the refusal sound
  Text* Short_Price_Text_Gold = nullptr;
  Text* Short_Price_Text_Silver = nullptr;
  Object* wear_button = nullptr;  // shown once an item is bought, until the next step
  // In the online mode: hidden before the view opens, and shown after it.
  std::vector<Object*> online_hide, online_show;
  // Shows the item on the preview body.
  std::function<void(const SkinScript&)> preview;
  // Called after an item was put on the fighter.
  std::function<void()> on_worn;

  const ItemStoreKind& kind() const { return kind_; }
  // The item on show; none in the empty-store view.
  const SkinScript* shown() const;
  // The last item bought here, until wearing it or the next step.
  const std::optional<SkinScript>& bought() const { return bought_; }

  void Start() override;

  void Activate_Visual_Store();
  void step(int delta);
  // Shows the item on show again, on its preview too.
  void redraw() { draw(); }
  // Buys the item on show with the currency of its shown price.
  void buy();
  // Puts the item just bought on the fighter of the next fight.
  void wear();
  void Hide_Show_GOS();

 protected:
  // Which gloves a gloves store sells; none for the other stores.
  std::optional<bool> thai_;

 private:
  bool empty() const { return static_cast<int>(on_sale.size()) <= kind_.held_back; }
  // Reads the catalogue and what is owned, once: the view may open before the component starts.
  void list();
  bool listed_ = false;
  void draw();
  bool pay(const ItemPrice& price);
  ItemStoreKind kind_;
  std::optional<SkinScript> bought_;
};

class Gloves_Store : public ItemStore {
 public:
  explicit Gloves_Store(bool thai);
  bool MuayThaiBool() const { return *thai_; }
  void SwipeLeftGloves() { step(-1); }
  void SwipeRightGloves() { step(1); }
  void BuyThisGloves() { buy(); }
};

class Shorts_Store : public ItemStore {
 public:
  Shorts_Store();
  void SwipeLeftShorts() { step(-1); }
  void SwipeRightShorts() { step(1); }
  void BuyThisShort() { buy(); }
};

class Hair_Store : public ItemStore {
 public:
  Hair_Store();
  void SwipeLeftHairs() { step(-1); }
  void SwipeRightHairs() { step(1); }
  void BuyThisHair() { buy(); }
};

class Tattoo_Store : public ItemStore {
 public:
  Tattoo_Store();
  void SwipeLeftTattoo() { step(-1); }
  void SwipeRightTattoo() { step(1); }
  void BuyThisTattoo() { buy(); }
};

}  // namespace zub
