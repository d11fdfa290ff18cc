/*
 * Builds the page of four pack stores in a two by two grid, the upper pair priced in gold and the
 * lower pair in silver. packs loads the offers once and then takes each store through the same
 * steps: pack_store makes the card and its component, pack_card fills it, a label component goes
 * on the balance text, and the buttons are bound. Through redraw_credited a store can have its own
 * balance redrawn. The stores are activated only after all four are wired.
 */
#include <fmt/format.h>

#include "fighter/store_keys.h"
#include "fighter/wallet_labels.h"
#include "platform/resources/resources.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "progression/boosts.h"
#include "progression/pack_store.h"
#include "scenes/store_pages.h"
#include "scenes/theme/buttons.h"
#include "scenes/theme/palette.h"
#include "scenes/theme/parts.h"

namespace zub::store_pages {

namespace {

// The balance text is handed back along with the buttons because each store needs a different
// label component on it.
struct PackCard {
  Text* balance = nullptr;  // what the player holds of the units sold
  Button* left = nullptr;
  Button* right = nullptr;
  Button* buy = nullptr;
};

// One pack panel: its title, the balance it adds to, the pack on show between two arrows, its price and
// the buy button, with the store on the card's own object.
PackCard pack_card(PackStore& store, store_parts::Screen& screen, Object& beep, const char* title,
                   bool gold) {
  Object& o = store.object();
  // The card's size must be set before this runs, as the title and the buy button take their
  // widths from it.
  const glm::vec2 size = o.get<RectTransform>()->size;
  store_parts::line(o, title, theme::heading(30), {0.5f, 1}, {0, -28}, {size.x - 32, 34});
  PackCard card;
  // This box and the balance meet near the middle: it spans -104 to -4 and is aligned right, the
  // balance spans 6 to 96 and is aligned left. The pair reads as one line with a gap of 10,
  // whatever the length of the number.
  Text* held = store_parts::line(o, "YOU HAVE", theme::strong(17, theme::color::text_dim), {0.5f, 1},
                                 {-54, -58}, {100, 22});
  held->style.align = {1, 0.5f};
  card.balance =
      store_parts::line(o, "", theme::figure(22, theme::color::text), {0.5f, 1}, {51, -58}, {90, 24});
  card.balance->style.align = {0, 0.5f};
  store.count_text =
      store_parts::line(o, "", theme::figure(56, theme::color::text), {0.5f, 0.5f}, {0, 16}, {170, 60});
  // 0.57 of the 244 high card is about 139 units up, level with the count, whose centre is at 122
  // + 16 = 138. Changing the card's height moves them apart.
  std::tie(card.left, card.right) = store_parts::arrows(o, 0.57f);
  store.price_text = store_parts::price(o, {0.5f, 0.5f}, {26, -30}, gold, 30);
  store.BeepSoundGO = &beep;
  store.Gold_GO = &screen.frame.wallet.gold->object();
  store.Global_Silver = &screen.frame.wallet.second->object();
  store.panel = &o;
  store_parts::give_sound(o, "Sounds/Cash");
  card.buy = theme::button(o, theme::ButtonKind::primary, "BUY", {size.x - 48, 58});
  card.buy->object().get<RectTransform>()->place({0.5f, 0}, {0.5f, 0}, {0, 14}, {size.x - 48, 58});
  return card;
}

template <class Store>
Store* pack_store(Object& page, float width, const char* name, glm::vec2 anchor, std::vector<Pack> packs) {
  // Two cards and a gap of 14 fill the width: a panel of 600 gives 293 each.
  const glm::vec2 size{(width - 14) / 2, 244};
  RectTransform* r = store_parts::card(page, name, anchor, {0, 0}, size);
  auto* store = r->object().add<Store>();
  // packs came in by value, so this moves a copy and the caller's lists stay whole.
  store->packs = std::move(packs);
  return store;
}

// "You have 1.234" under a pack's title.
template <class Label>
Label* holding(Text* text) {
  // The label has to be on the text's own object; the pointer goes back so that the caller can ask
  // for a redraw later.
  auto* label = text->object().add<Label>();
  return label;
}

}  // namespace

Page packs(store_parts::Screen& screen, Object& parent, Object& beep) {
  Page page;
  RectTransform* room = theme::filler(parent, "PacksPage");
  page.root = &room->object();
  const PackLists lists = load_packs((resources::root() / "content").string());

  auto* points =
      pack_store<Abilities_Store>(*page.root, screen.panel_width, "Points", {0, 1}, lists.ability_points);
  PackCard c = pack_card(*points, screen, beep, "ABILITY POINTS", true);
  auto* points_label = holding<GlobalAbillityPoints>(c.balance);
  // The label pointer is captured by value, since the local variable is gone by the time the store
  // calls this.
  points->redraw_credited = [points_label] { points_label->CalcAbillityPoints(0); };
  ZUB_ACTION(c.left, Abilities_Store, points, SwipeLeftAbillityPointss);
  ZUB_ACTION(c.right, Abilities_Store, points, SwipeRightAbillityPointss);
  ZUB_ACTION(c.buy, Abilities_Store, points, BuyThisAbillityPoints);

  auto* permanent =
      pack_store<PermanentBoost>(*page.root, screen.panel_width, "Permanent", {1, 1}, lists.permanent_boosts);
  // c is used again for each card, so the buttons of the card before must be bound by this point.
  // Binding them later would wire the wrong card.
  c = pack_card(*permanent, screen, beep, "PERMANENT BOOSTS", true);
  auto* permanent_label = holding<GlobalPermanentBoost>(c.balance);
  permanent->redraw_credited = [permanent_label] { permanent_label->CalcPermanentBoosts(0); };
  ZUB_ACTION(c.left, PermanentBoost, permanent, SwipeLeftPermanentBoosts);
  ZUB_ACTION(c.right, PermanentBoost, permanent, SwipeRightPermanentBoosts);
  ZUB_ACTION(c.buy, PermanentBoost, permanent, BuyThisPermanentBoost);

  auto* boosts =
      pack_store<Boost_Script_Store>(*page.root, screen.panel_width, "Boosts", {0, 0}, lists.boosts);
  c = pack_card(*boosts, screen, beep, "BOOSTS", false);
  // The same step as holding, written out for this label type.
  auto* boost_label = c.balance->object().add<Boosts>();
  boosts->redraw_credited = [boost_label] { boost_label->CalcBoost(0); };
  ZUB_ACTION(c.left, Boost_Script_Store, boosts, SwipeLeftBoosts);
  ZUB_ACTION(c.right, Boost_Script_Store, boosts, SwipeRightBoosts);
  ZUB_ACTION(c.buy, Boost_Script_Store, boosts, BuyThisBoost);

  auto* tickets = pack_store<TicketScript>(*page.root, screen.panel_width, "Tickets", {1, 0}, lists.tickets);
  c = pack_card(*tickets, screen, beep, "TRAINING TICKETS", false);
  auto* ticket_label = holding<GlobalTrainingTickets>(c.balance);
  tickets->redraw_credited = [ticket_label] { ticket_label->CalcTrainingTickets(0); };
  ZUB_ACTION(c.left, TicketScript, tickets, SwipeLeftTickets);
  ZUB_ACTION(c.right, TicketScript, tickets, SwipeRightTickets);
  ZUB_ACTION(c.buy, TicketScript, tickets, BuyThisTicket);

  // The list's type is spelled out because the four pointers have different types and only meet in
  // the PackStore base. Activation comes last so that whatever it draws or calls finds the packs,
  // texts and callbacks in place.
  for (PackStore* store : std::initializer_list<PackStore*>{points, permanent, boosts, tickets})
    store->Activate_Visual_Store();
  return page;
}

}  // namespace zub::store_pages
