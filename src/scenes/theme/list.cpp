/*
 * Builds a masked scroll view with a slim bar, then stacks cards in it from the top down. list()
 * makes the empty content and wires it and the bar to the view; List::add() places each card by
 * the content's current height and then extends that height. That height is the only record of
 * where the next card goes, so other code must not change it between adds.
 */
#include "scenes/theme/list.h"

#include "platform/ui/canvas.h"
#include "platform/ui/scrollbar.h"
#include "scenes/theme/icons.h"
#include "scenes/theme/palette.h"
#include "scenes/theme/parts.h"

namespace zub::theme {
namespace {

constexpr float card_height = 92;

}  // namespace

List list(Object& parent, glm::vec2 size) {
  List l;
  RectTransform* r = node(parent, "List");
  r->place({0.5f, 0.5f}, {0, 0}, size);
  Object& o = r->object();
  flat(o, {0, 0, 0, 0});  // clear, but it takes the drags between cards
  o.add<Mask>();
  l.content = node(o, "Content");
  // The content spans the view's width, less room for the bar, and grows down as cards are added.
  l.content->anchor_min = {0, 1};
  l.content->anchor_max = {1, 1};
  l.content->pivot = {0, 1};
  // Leaves 18 units at the right: the 8 of the bar and a gap of 10.
  l.content->size = {-18, 0};
  l.view = o.add<ScrollView>();
  l.view->content = l.content;
  // A slim bar at the right edge.
  RectTransform* bar = node(o, "Scrollbar");
  bar->anchor_min = {1, 0};
  bar->anchor_max = {1, 1};
  bar->pivot = {1, 0.5f};
  bar->size = {8, 0};
  rounded(bar->object(), color::rgb(0x23262F), 4);
  RectTransform* handle = node(bar->object(), "Handle");
  rounded(handle->object(), color::text_dim, 4)->raycast_target = false;
  auto* sb = bar->object().add<Scrollbar>();
  sb->handle = handle;
  l.view->vertical_bar = sb;
  return l;
}

Card List::add(std::string title, std::string detail, std::string figure_value, bool gold) {
  Card c;
  // y runs downward from the top edge. With spacing 12 the cards start at 0, -104 and -208, and
  // the content grows to 92, 196 and 300; the first card gets no gap.
  const float y = -(content->size.y + (content->size.y > 0 ? spacing : 0));
  RectTransform* r = node(content->object(), "Card");
  r->anchor_min = {0, 1};
  r->anchor_max = {1, 1};
  r->pivot = {0.5f, 1};
  r->position = {0, y};
  r->size = {0, card_height};
  content->size.y = -y + card_height;
  Object& o = r->object();
  Image* face = rounded(o, color::surface_raised, 12);
  outlined(filler(o, "Edge")->object(), color::rgb(0x2E323D), 12);
  // The 56 units clear the arrow at the right edge; a figure needs 200.
  const float right = figure_value.empty() ? 56 : 200;
  c.title = label(o, std::move(title), strong(26), {24, 44, right, 10});
  c.title->style.align = {0, 0.5f};
  c.detail = label(o, std::move(detail), body(19, color::text_dim), {24, 12, right, 48});
  c.detail->style.align = {0, 0.5f};
  if (!figure_value.empty()) {
    c.figure = label(o, std::move(figure_value), figure(40, gold ? color::gold : color::text), {0, 8, 56, 8});
    c.figure->style.align = {1, 0.5f};
    c.figure->object().get<RectTransform>()->stretch({0, 8, 56, 8});
  }
  icon_label(o, icon::next, 34, color::text_dim, {0, 0, 14, 0})->style.align = {1, 0.5f};
  c.button = o.add<Button>();
  c.button->target = face;
  c.button->press_scale = 0.98f;
  return c;
}

}  // namespace zub::theme
