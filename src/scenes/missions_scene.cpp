// "Missions": a card per category with a mission still to do: how many are done, the next one's
// words and rewards, and the category's progress as a bar.
#include "career/mission_screen.h"
#include "platform/scene/engine.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "scenes/fighter_choice.h"
#include "scenes/theme/bars.h"
#include "scenes/theme/icons.h"
#include "scenes/theme/list.h"
#include "scenes/theme/palette.h"
#include "scenes/theme/parts.h"
#include "scenes/theme/screen_frame.h"
#include "scenes/versus_scenes.h"

namespace zub {
namespace {

using namespace theme;

// One row with its gap takes 150 + 14 = 164 units of the list's height.
constexpr float kRowWidth = 860, kRowHeight = 150, kRowGap = 14;

// A category without a case of its own gets the versus icon, so a new enum value still shows a
// picture.
char32_t category_icon(Catetegory c) {
  switch (c) {
    case Catetegory::Tournament:
      return icon::trophy;
    case Catetegory::Challanges:
      return icon::star;
    case Catetegory::Multiplayer:
      return icon::diamond;
    default:
      return icon::versus;
  }
}

// Uses `anchor` for both place arguments, so the text grows inward from that corner: {1, 1} with a
// negative x keeps it inside the right edge. `align` runs from 0 for left to 1 for right, and the
// text is centred vertically either way.
Text* text_at(Object& parent, glm::vec2 anchor, glm::vec2 at, glm::vec2 size, const TextStyle& style,
              float align) {
  RectTransform* r = node(parent, "Text");
  r->place(anchor, anchor, at, size);
  Text* t = label(r->object(), "", style);
  t->style.align = {align, 0.5f};
  t->raycast_target = false;
  return t;
}

// A reward: its figure over its word, in a column of its own (the figure's parent).
Text* reward_column(Object& row, const char* word, glm::vec4 tone) {
  RectTransform* column = node(row, word);
  // The three columns of a row all start in the same bottom right corner. The returned figure's
  // parent is the handle for moving or hiding one of them.
  column->place({1, 0}, {1, 0}, {0, 0}, {110, 70});
  // The figure's lower inset of 34 clears the word below it, which starts at 12 and is 22 high.
  Text* amount = label(column->object(), "", figure(34, tone), {0, 34, 20, 0});
  amount->style.align = {1, 0.5f};
  amount->raycast_target = false;
  text_at(column->object(), {1, 0}, {-20, 12}, {90, 22}, strong(15, color::text_dim), 1)->text = word;
  return amount;
}

// The row template: a raised card with the category's badge, title, words, count, bar and rewards.
achievment_select* mission_row(RectTransform& list) {
  RectTransform* r = node(list.object(), "Row");
  // The row is placed at the top of the list with no offset; its place among the other rows is not
  // decided here.
  r->place({0.5f, 1}, {0.5f, 1}, {0, 0}, {kRowWidth, kRowHeight});
  Object& o = r->object();
  rounded(o, color::surface_raised, 16)->raycast_target = false;
  auto* row = o.add<achievment_select>();
  RectTransform* badge = node(o, "Icon");
  badge->place({0, 0.5f}, {0, 0.5f}, {18, 0}, {96, 96});
  disc(badge->object(), color::surface)->raycast_target = false;
  row->ui_archievment_icon = icon_label(badge->object(), icon::versus, 56, color::text);
  row->ui_archievment_icon->raycast_target = false;
  // The words and the bar start at x = 132, which is the badge's margin of 18, its width of 96 and
  // another 18 of space.
  row->ui_archievment_name = text_at(o, {0, 1}, {132, -10}, {460, 40}, heading(38), 0);
  row->ui_archievment_desc = text_at(o, {0, 1}, {132, -50}, {470, 52}, body(20, color::text_dim), 0);
  row->ui_archievment_desc->style.wrap = true;
  row->ui_archievment_counts = text_at(o, {1, 1}, {-20, -10}, {120, 40}, figure(38, color::gold), 1);
  RectTransform* bar_at = node(o, "Progress");
  bar_at->place({0, 0}, {0, 0}, {132, 14}, {400, 30});
  ProgressBar bar = progress_bar(bar_at->object(), 0, "", {400, 30});
  row->calcthis = bar_at->object().add<calcprozent>();
  // The bar handle is a local, so the lambda keeps its own copy, and `mutable` lets it change that
  // copy. The row's logic can then move the bar without knowing the theme's types.
  row->calcthis->ShowBar = [bar](float fraction, std::string caption) mutable {
    bar.set(fraction, std::move(caption));
  };
  row->GoldText = reward_column(o, "GOLD", color::gold);
  row->BoostText = reward_column(o, "BOOSTS", color::red);
  row->AbilityText = reward_column(o, "POINTS", color::text);
  return row;
}

// Builds the frame and an empty scroll list, then hands the controller what it needs to fill it:
// the content to build into, the row's size and gap, and two functions, one making a row and one
// choosing an icon. No row is made here.
void build(Scene& scene) {
  const MenuScreen screen = menu_screen(scene, "MISSIONS", "Missions");
  Object& body = screen.frame.body->object();
  List rows = theme::list(body, {kRowWidth + 20, 560});
  // The view is 576 high, so three rows fit and the fourth, starting at 3 * 164 = 492, shows its
  // upper 84 units, a hint that the list scrolls.
  rows.view->object().get<RectTransform>()->place({0.5f, 1}, {0.5f, 1}, {0, 0}, {kRowWidth + 20, 576});
  auto* missions = screen.controller->add<achievmentsystem_base>();
  missions->list = rows.content;
  missions->ScrollbarGO = rows.view;
  missions->RowHeight = kRowHeight;
  missions->RowGap = kRowGap;
  missions->achievmentPrefab = mission_row;
  missions->Icons = category_icon;
  RectTransform* empty = node(body, "Empty");
  empty->place({0.5f, 0.5f}, {0, 0}, {600, 80});
  // The style needs its `theme::` prefix here because the local `body` object hides the function
  // of that name. The text is blank until the controller writes to it.
  missions->Empty_Text = label(empty->object(), "", theme::body(26, color::text_dim));
}

}  // namespace

// The name must stay equal to the scene given for MISSIONS in the menu's table, or that entry
// leads nowhere.
void register_missions_scene() { Engine::register_scene("Missions", build); }

}  // namespace zub
