/*
 * Builds one store tab for things a fighter wears, choosing the store component by a kind string.
 * items makes the page root, item_store puts a card with the component on it, and item_card fills
 * that card and hands the component the texts, objects and callbacks it works through. Arrows and
 * buy button are bound per store type, since their handlers have different names, while the wear
 * button goes through the shared ItemStore base. No item is put on show here; that waits until the
 * store is activated or redrawn.
 */
#include "fighter/store_keys.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "progression/item_store.h"
#include "scenes/store_pages.h"
#include "scenes/theme/buttons.h"
#include "scenes/theme/icons.h"
#include "scenes/theme/palette.h"
#include "scenes/theme/parts.h"

namespace zub::store_pages {

namespace {

// An item's name as the player reads it: "Gloves_Gold" is "GOLD", "Thai_Red" is "RED".
std::string shown_name(const std::string& name) {
  std::string shown = name;
  // Only the first underscore cuts, so "Shorts_Dark_Blue" becomes "DARK BLUE". A name that ends in
  // its first underscore is kept whole, as cutting it would leave nothing to read.
  if (const auto cut = shown.find('_'); cut != std::string::npos && cut + 1 < shown.size())
    shown = shown.substr(cut + 1);
  // toupper is undefined for negative values, and a plain char may be negative, hence the cast to
  // unsigned char first.
  for (char& c : shown) c = c == '_' ? ' ' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return shown;
}

// The buttons come back unbound, because item_card sees only the ItemStore base and the handlers
// belong to the concrete stores.
struct ItemCard {
  Button* left = nullptr;
  Button* right = nullptr;
  Button* buy = nullptr;
  Button* wear = nullptr;
};

// The store must already sit on its sized card, since the layout is worked out from that card's
// width. The callbacks set here hold shown by reference, so it has to live as long as the store
// does.
ItemCard item_card(ItemStore& store, store_parts::Screen& screen, Object& beep,
                   store_parts::ShownPlayer& shown, const std::string& title) {
  Object& o = store.object();
  const glm::vec2 size = o.get<RectTransform>()->size;
  store_parts::line(o, title, theme::heading(34), {0.5f, 1}, {0, -30}, {size.x - 40, 40});
  RectTransform* offer = theme::filler(o, "Offer");
  Text* name = store_parts::line(offer->object(), "", theme::heading(64, theme::color::text), {0.5f, 0.5f},
                                 {0, 70}, {size.x - 190, 80});
  ItemCard card;
  std::tie(card.left, card.right) = store_parts::arrows(offer->object(), 0.62f);
  // Both prices take the same spot and would overlap if they were visible together.
  store.Short_Price_Text_Gold = store_parts::price(offer->object(), {0.5f, 0.5f}, {30, -4}, true, 40);
  store.Short_Price_Text_Silver = store_parts::price(offer->object(), {0.5f, 0.5f}, {30, -4}, false, 40);
  card.buy = theme::button(offer->object(), theme::ButtonKind::primary, "BUY", {size.x - 60, 64});
  card.buy->object().get<RectTransform>()->place({0.5f, 0}, {0.5f, 0}, {0, 100}, {size.x - 60, 64});
  card.wear = theme::button(offer->object(), theme::ButtonKind::reward, "WEAR IT NOW", {size.x - 60, 64},
                            theme::icon::check);
  card.wear->object().get<RectTransform>()->place({0.5f, 0}, {0.5f, 0}, {0, 24}, {size.x - 60, 64});
  store.wear_button = &card.wear->object();

  RectTransform* owned = theme::filler(o, "AllOwned", {24, 24, 24, 80});
  theme::icon_label(owned->object(), theme::icon::check, 84, theme::color::gold, {0, 150, 0, 40});
  theme::label(owned->object(), "YOU OWN THEM ALL", theme::heading(44), {0, 80, 0, 110});
  theme::label(owned->object(), "Put them on your fighter in the editor.",
               theme::body(22, theme::color::text_dim), {0, 30, 0, 190});
  // The two groups fill the same card, so they start in opposite states: the offer visible, this
  // one hidden. The store gets one in Show and the other in Hide.
  owned->object().set_active(false);
  store.Show = {&owned->object()};
  store.Hide = {&offer->object()};

  store.BeepSoundGO = &beep;
  store.Gold_GO = &screen.frame.wallet.gold->object();
  store.Global_Silver = &screen.frame.wallet.second->object();
  store.panel = &o;
  store_parts::give_sound(o, "Sounds/Cash");
  // An own string, because the preview callback keeps it after this function has returned.
  const std::string tag(store.kind().worn_tag);
  // Renames the title and dresses a copy of the record. The inner lambda may capture by reference
  // because ShownPlayer::preview calls it before returning.
  store.preview = [&shown, name, tag](const SkinScript& item) {
    name->text = shown_name(item.NameString);
    shown.preview([&](FighterStats& r) {
      if (tag == tags::Gloves_Name) r.Gloves_Name = item.NameString;
      if (tag == tags::Shorts_Name) {
        r.Shorts_Name = item.NameString;
        // Shorts change two fields: a record with PantsBool set is previewed with it cleared.
        r.PantsBool = false;
      }
      if (tag == tags::Hair_Name) r.Hair_Name = item.NameString;
      if (tag == tags::Tattoo_Name) r.Tattoo_Name = item.NameString;
    });
  };
  // Drops the preview and reads the fighter again, so the choice must be saved before the store
  // calls this.
  store.on_worn = [&shown] { shown.reload(); };
  return card;
}

template <class Store, class... Args>
Store* item_store(Object& page, float width, Args&&... args) {
  RectTransform* r = store_parts::card(page, "Items", {0.5f, 0.5f}, {0, 0}, {width, 440});
  return r->object().add<Store>(std::forward<Args>(args)...);
}

}  // namespace

// Any kind not matched below, not just "tattoo", ends in the last branch and gives the tattoo
// page.
Page items(store_parts::Screen& screen, Object& parent, Object& beep, store_parts::ShownPlayer& shown,
           const std::string& kind) {
  Page page;
  page.root = &theme::filler(parent, kind + "Page")->object();
  Object& o = *page.root;
  ItemCard c;
  ItemStore* store = nullptr;
  if (kind == "gloves" || kind == "thai") {
    // Both glove tabs share one store type; the flag passed to its constructor tells the Thai
    // gloves apart.
    auto* gloves = item_store<Gloves_Store>(o, screen.panel_width, kind == "thai");
    c = item_card(*gloves, screen, beep, shown, kind == "thai" ? "THAI GLOVES" : "BOXING GLOVES");
    ZUB_ACTION(c.left, Gloves_Store, gloves, SwipeLeftGloves);
    ZUB_ACTION(c.right, Gloves_Store, gloves, SwipeRightGloves);
    ZUB_ACTION(c.buy, Gloves_Store, gloves, BuyThisGloves);
    store = gloves;
  } else if (kind == "shorts") {
    auto* shorts = item_store<Shorts_Store>(o, screen.panel_width);
    c = item_card(*shorts, screen, beep, shown, "SHORTS");
    ZUB_ACTION(c.left, Shorts_Store, shorts, SwipeLeftShorts);
    ZUB_ACTION(c.right, Shorts_Store, shorts, SwipeRightShorts);
    ZUB_ACTION(c.buy, Shorts_Store, shorts, BuyThisShort);
    store = shorts;
  } else if (kind == "hair") {
    auto* hair = item_store<Hair_Store>(o, screen.panel_width);
    c = item_card(*hair, screen, beep, shown, "HAIR STYLES");
    ZUB_ACTION(c.left, Hair_Store, hair, SwipeLeftHairs);
    ZUB_ACTION(c.right, Hair_Store, hair, SwipeRightHairs);
    ZUB_ACTION(c.buy, Hair_Store, hair, BuyThisHair);
    store = hair;
  } else {
    auto* tattoo = item_store<Tattoo_Store>(o, screen.panel_width);
    c = item_card(*tattoo, screen, beep, shown, "TATTOOS");
    ZUB_ACTION(c.left, Tattoo_Store, tattoo, SwipeLeftTattoo);
    ZUB_ACTION(c.right, Tattoo_Store, tattoo, SwipeRightTattoo);
    ZUB_ACTION(c.buy, Tattoo_Store, tattoo, BuyThisTattoo);
    store = tattoo;
  }
  // Each branch has set both c and store by now, so one binding serves all kinds.
  ZUB_ACTION(c.wear, ItemStore, store, wear);
  return page;
}

}  // namespace zub::store_pages
