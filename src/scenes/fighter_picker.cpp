/*
 * Lays out the choice of a fighter and connects it to a carousel, which receives the labels to
 * fill and a callback that colours the class tabs. picker_parts leaves the buttons unbound for its
 * caller, while fighter_picker adds a background and a DONE button and binds everything to a
 * Career.
 */
#include "scenes/fighter_picker.h"

#include <array>

#include "career/career_carousel.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "scenes/fighter_card.h"
#include "scenes/theme/buttons.h"
#include "scenes/theme/icons.h"
#include "scenes/theme/palette.h"
#include "scenes/theme/parts.h"

namespace zub {
namespace {
using namespace theme;
// The index here is also the index in PickerParts::classes and the number passed to
// ChangeWeightClass, so the three must keep one order.
constexpr const char* kClassNames[] = {"LIGHTWEIGHT", "MIDDLEWEIGHT"};
}  // namespace

PickerParts picker_parts(Object& parent, FighterCarousel& carousel, bool class_tabs) {
  PickerParts parts;
  RectTransform* area = filler(parent, "Picker");
  parts.root = &area->object();
  Object& o = *parts.root;
  RectTransform* card = nullptr;
  carousel.labels = fighter_card(o, card, {.size = {340, 380}});
  // The size repeats the one in the card options, because the rows inside were laid out for that
  // width. Each arrow's inner edge is at 220 - 40 = 180 from the centre, 10 clear of the card's
  // edge at 170.
  card->place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 6}, {340, 380});
  RectTransform* empty = node(o, "Empty");
  empty->place({0.5f, 0.5f}, {0, -30}, {440, 120});
  carousel.Empty_Text = label(empty->object(), "", body(24, color::text_dim));
  carousel.Empty_Text->style.wrap = true;
  parts.left = icon_button(o, icon::previous, "PREVIOUS FIGHTER", {80, 80});
  parts.left->object().get<RectTransform>()->place({0.5f, 0.5f}, {0.5f, 0.5f}, {-220, 6}, {80, 80});
  parts.right = icon_button(o, icon::next, "NEXT FIGHTER", {80, 80});
  parts.right->object().get<RectTransform>()->place({0.5f, 0.5f}, {0.5f, 0.5f}, {220, 6}, {80, 80});
  // Without tabs the classes stay null and ShowClass is left untouched, so such a caller must not
  // bind them.
  if (!class_tabs) return parts;
  RectTransform* tabs = node(o, "Classes");
  tabs->place({0.5f, 1}, {0.5f, 1}, {0, -18}, {456, 64});
  for (int k = 0; k < 2; ++k) {
    parts.classes[k] = button(tabs->object(), ButtonKind::secondary, kClassNames[k], {222, 60});
    // The tabs sit at opposite ends of the strip, with 456 - 2 * 222 = 12 between them.
    parts.classes[k]->object().get<RectTransform>()->place({k == 0 ? 0.0f : 1.0f, 0.5f},
                                                           {k == 0 ? 0.0f : 1.0f, 0.5f}, {0, 0}, {222, 60});
  }
  // The buttons are copied into the callback because parts is a local. A k other than 0 or 1
  // highlights neither tab.
  carousel.ShowClass = [tabs = std::array{parts.classes[0], parts.classes[1]}](int k) {
    for (int i = 0; i < 2; ++i)
      tabs[i]->object().child("Face")->get<Image>()->color = i == k ? color::red : color::surface_raised;
  };
  return parts;
}

Object* fighter_picker(Object& parent, Career& career) {
  RectTransform* cover = filler(parent, "Fighter choice");
  Object& o = cover->object();
  // The background takes the presses that miss a button, so they do not reach what lies under the
  // picker.
  rounded(o, color::surface, 22)->raycast_target = true;
  PickerParts parts = picker_parts(o, career);
  for (int k = 0; k < 2; ++k) ZUB_ACTION_WITH(parts.classes[k], Career, &career, ChangeWeightClass, k);
  ZUB_ACTION(parts.left, Career, &career, Player1SwipeL);
  ZUB_ACTION(parts.right, Career, &career, Player1SwipeR);
  Button* done = button(o, ButtonKind::primary, "DONE", {240, 64}, icon::check);
  done->object().get<RectTransform>()->place({0.5f, 0}, {0.5f, 0}, {0, 18}, {240, 64});
  ZUB_ACTION(done, Career, &career, Select_New_CareerFighter);
  o.set_active(false);
  return &o;
}

}  // namespace zub
