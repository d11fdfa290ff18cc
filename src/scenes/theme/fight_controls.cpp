/*
 * Assembles the fight's touch controls from discs, rings and labels stacked in child objects,
 * later ones being added over earlier ones. Both builders add the interactive component to the
 * root object last and hand it the part it drives: the knob for the stick, the face for a button.
 */
#include "scenes/theme/fight_controls.h"

#include "scenes/theme/palette.h"
#include "scenes/theme/parts.h"

namespace zub::theme {

Joystick* stick(Object& parent) {
  RectTransform* r = node(parent, "Movement");
  r->place({0, 0}, {0.5f, 0.5f}, {190, 170}, {220, 220});
  Object& o = r->object();
  disc(o, color::rgb(0x0C0D11, 0.55f));
  ring(filler(o, "Rim")->object(), color::rgb(0xFFFFFF, 0.28f));
  RectTransform* knob = node(o, "Knob");
  knob->place({0.5f, 0.5f}, {0, 0}, {96, 96});
  // The knob takes no raycasts, so it does not catch a touch meant for the larger disc it moves
  // over.
  disc(knob->object(), color::rgb(0xE8E9EE, 0.85f))->raycast_target = false;
  ring(filler(knob->object(), "Edge")->object(), color::rgb(0x000000, 0.3f));
  auto* j = o.add<Joystick>();
  j->knob = knob;
  j->pressed_tint = {1, 1, 1, 1};
  return j;
}

Button* action_button(Object& parent, char32_t glyph, std::string word, std::string key, std::string role,
                      float diameter) {
  RectTransform* r = node(parent, "Action");
  r->place({0.5f, 0.5f}, {0, 0}, {diameter, diameter});
  Object& o = r->object();
  RectTransform* drop = filler(o, "Shadow", {0, -4, 0, 2});
  disc(drop->object(), {0, 0, 0, 0.45f})->raycast_target = false;
  Image* face = disc(filler(o, "Face")->object(), color::rgb(0x1D2028, 0.9f));
  ring(filler(o, "Edge")->object(), color::red * glm::vec4(1, 1, 1, 0.9f));
  // A second ring, 2 units further in, thickens the outline.
  ring(filler(o, "Edge2", {2, 2, 2, 2})->object(), color::red * glm::vec4(1, 1, 1, 0.9f));
  label(o, std::move(word), heading(diameter * 0.2f), {8, diameter * 0.14f, 8, diameter * 0.62f});
  icon_label(o, glyph, diameter * 0.42f, color::text, {0, diameter * 0.3f, 0, diameter * 0.12f});
  RectTransform* badge = node(o, "Key");
  // At the default 112 the badge's centre is 13.44 units in from the box's top right corner, close
  // to the round rim.
  badge->place({1, 1}, {0.5f, 0.5f}, {-diameter * 0.12f, -diameter * 0.12f}, {34, 34});
  disc(badge->object(), color::red)->raycast_target = false;
  label(badge->object(), std::move(key), figure(24), {0, 2, 0, 0});
  auto* b = o.add<Button>();
  b->target = face;
  b->set_role(std::move(role));
  return b;
}

}  // namespace zub::theme
