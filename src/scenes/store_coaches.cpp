/*
 * Builds the store page on which coaches of fighting styles are hired. It walks through the move
 * catalogue, makes one row for each style that is not available from the start, and registers the
 * row with a BuyCoach component, which handles the purchase.
 */
#include <fmt/format.h>

#include "fight/damage_rules.h"
#include "fight/load_moves.h"
#include "fight/move_catalogue.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progression/coach_store.h"
#include "scenes/store_pages.h"
#include "scenes/theme/buttons.h"
#include "scenes/theme/icons.h"
#include "scenes/theme/palette.h"
#include "scenes/theme/parts.h"

namespace zub::store_pages {

namespace {

constexpr int kShownMoves = 2;  // a coach's row shows this many of the style's special moves
constexpr float kMoveIcon = 54;

// The style's last special moves, as their pictures, left of the price.
void signature_moves(Object& row, const Fighting_Styles& style) {
  // Points into the style's own move list, so it holds while that list is unchanged.
  std::vector<const Moves*> specials;
  // Keeps moves with an id from the first kick upwards that also have a picture.
  for (const Moves& m : style.Standup_List)
    if (m.Attack_Int >= kFirstKickId && !move_icon(m, false).empty()) specials.push_back(&m);
  // With five such moves it starts at 3 and shows the last two; with one or none it starts at 0.
  const std::size_t from = specials.size() > kShownMoves ? specials.size() - kShownMoves : 0;
  float x = -290;
  // Counts down while x moves left, so the pictures read from left to right in list order. The
  // first is centred at -317, the second at -371.
  for (std::size_t i = specials.size(); i-- > from;) {
    RectTransform* r = theme::node(row, "Move " + specials[i]->template_name);
    r->place({1, 0.5f}, {1, 0.5f}, {x - kMoveIcon / 2, 0}, {kMoveIcon, kMoveIcon});
    auto* picture = r->object().add<Image>();
    picture->sprite = Sprite::load(move_icon(*specials[i], false));
    picture->preserve_aspect = true;
    picture->raycast_target = false;
    x -= kMoveIcon;
  }
}

}  // namespace

Page coaches(store_parts::Screen& screen, Object& parent, Object& beep) {
  Page page;
  page.root = &theme::filler(parent, "CoachesPage")->object();
  RectTransform* card =
      store_parts::card(*page.root, "Coaches", {0.5f, 0.5f}, {0, 0}, {screen.panel_width, 460});
  Object& o = card->object();
  store_parts::line(o, "COACHES", theme::heading(34), {0.5f, 1}, {0, -30}, {400, 40});
  store_parts::line(o, "A coach of a style trains at your club for good.",
                    theme::body(19, theme::color::text_dim), {0.5f, 1}, {0, -62}, {520, 24});
  auto* store = o.add<BuyCoach>();
  store->GlobalGoldGO = &screen.frame.wallet.gold->object();
  store->BeepSoundGO = &beep;
  store_parts::give_sound(o, "Sounds/Cash");
  constexpr float kRow = 66;
  float y = -96;
  for (const Fighting_Styles& style : move_catalogue().styles) {
    if (style.AvaibleOnStart) continue;
    // The place in the store's list, not in the catalogue: if the first style is skipped, the
    // second gets 0. The button and the "HIRED" mark are appended in the same order, so one index
    // fits the three lists.
    const int index = static_cast<int>(store->AllSyles.size());
    store->AllSyles.push_back({style.FightingStyle, style.SilverPrice});
    RectTransform* row = theme::node(o, "Coach " + style.FightingStyle);
    row->place({0.5f, 1}, {0.5f, 1}, {0, y}, {screen.panel_width - 40, kRow - 8});
    theme::rounded(row->object(), theme::color::surface_raised, 10)->raycast_target = false;
    // The right inset is 296 + 2 * 54 = 404, which ends the name 6 units before the leftmost
    // picture.
    Text* name = theme::label(row->object(), style.FightingStyle, theme::heading(30),
                              {18, 0, 296 + kShownMoves * kMoveIcon, 0});
    name->style.align = {0, 0.5f};
    name->style.best_fit = true;
    signature_moves(row->object(), style);
    Text* price = store_parts::price(row->object(), {1, 0.5f}, {-190, 0}, true, 28);
    price->text = theme::figure_text(style.SilverPrice);
    Button* buy = theme::button(row->object(), theme::ButtonKind::primary, "HIRE", {120, 56});
    buy->object().get<RectTransform>()->place({1, 0.5f}, {1, 0.5f}, {-6, 0}, {120, 56});
    ZUB_ACTION_WITH(buy, BuyCoach, store, Buy_Coach_Store, index);
    RectTransform* owned = theme::node(row->object(), "Owned");
    owned->place({1, 0.5f}, {1, 0.5f}, {-6, 0}, {150, 56});
    Text* mark = theme::label(owned->object(), "HIRED", theme::heading(30, theme::color::gold));
    mark->style.align = {1, 0.5f};
    // Shares the right end of the row with the hire button, so it starts hidden; the store gets
    // both objects.
    owned->object().set_active(false);
    store->Coaches.push_back(&buy->object());
    store->OwnedText.push_back(&owned->object());
    y -= kRow;
  }
  return page;
}

}  // namespace zub::store_pages
