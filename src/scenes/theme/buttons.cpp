/*
 * Builds buttons from layered child objects and returns the Button component for the caller to
 * place and bind. button() takes its colours from a Look, while icon_button() and arrow_button()
 * share one template that differs only in the component it adds. Both paths start from body(),
 * which enforces the least height, and add the component last, since its target is the face image
 * made before it. RepeatButton shares held_ and repeats_ between Update, which steps during a
 * hold, and on_release, which decides whether letting go counts as a press.
 */
#include "scenes/theme/buttons.h"

#include <algorithm>

#include "platform/scene/engine.h"
#include "scenes/theme/palette.h"
#include "scenes/theme/parts.h"
#include "scenes/theme/shapes.h"

namespace zub::theme {
namespace {

struct Look {
  glm::vec4 fill, edge, text;
};

Look look(ButtonKind kind) {
  switch (kind) {
    case ButtonKind::primary:
      return {color::red, color::rgb(0xFF5A66, 0.55f), color::text};
    case ButtonKind::secondary:
      return {color::surface_raised, color::line, color::text};
    case ButtonKind::reward:
      return {color::gold, color::rgb(0xFFE29A, 0.7f), color::rgb(0x1A1204)};
  }
  // The switch returns for each named kind, so only a value cast from outside the enum gets here,
  // and its look is fully transparent.
  return {};
}

RectTransform* body(Object& parent, glm::vec2 size) {
  RectTransform* r = node(parent, "Button");
  r->place({0.5f, 0.5f}, {0, 0}, {size.x, std::max(size.y, min_control_height)});
  return r;
}

}  // namespace

Button* button(Object& parent, ButtonKind kind, std::string text, glm::vec2 size, char32_t icon) {
  const Look l = look(kind);
  RectTransform* r = body(parent, size);
  Object& o = r->object();
  // body() may have raised the height, and the sizes below must follow the real one: 40 raised to
  // 56 gives text of 31.36, not 22.4.
  size.y = r->size.y;
  // A soft shadow under the face lifts it off the screen.
  RectTransform* drop = filler(o, "Shadow", {0, -5, 0, 3});
  rounded(drop->object(), {0, 0, 0, 0.45f}, 14)->raycast_target = false;
  RectTransform* top = filler(o, "Face");
  Image* face = rounded(top->object(), l.fill, 12);
  face->raycast_target = true;
  // Darker toward the bottom: lit from above.
  auto* shade = filler(top->object(), "Shade", {0, 0, 0, size.y * 0.35f})->object().add<Image>();
  shade->sprite = shape::fade_up();
  shade->color = {0, 0, 0, kind == ButtonKind::secondary ? 0.18f : 0.22f};
  shade->raycast_target = false;
  outlined(filler(o, "Edge")->object(), l.edge, 12);
  const float text_size = std::min(size.y * 0.56f, 36.0f);
  // The icon sits just before the words, and the two are centred together.
  const float icon_w = icon ? text_size * 1.05f : 0, gap = icon ? text_size * 0.3f : 0;
  const TextStyle style = heading(text_size, l.text);
  const float text_w =
      std::min(layout_text(text, style, {1e4f, 1e4f}, 1).extent.x, size.x - 36 - icon_w - gap);
  // Centres icon, gap and words as one group but keeps 18 units clear at the left. At 280 by 64
  // with words 100 wide, the group is about 148.4 and starts at 65.8.
  const float left = std::max(18.0f, (size.x - (icon_w + gap + text_w)) * 0.5f);
  // The words come first so that they name the button.
  Text* words = label(o, std::move(text), style, {left + icon_w + gap, 4, 18, 2});
  words->style.align = {icon ? 0.0f : 0.5f, 0.5f};
  if (icon) icon_label(o, icon, text_size * 0.95f, l.text, {left, 4, size.x - left - icon_w, 4});
  // Without an icon the words are centred between equal margins, which replaces the measured left
  // inset.
  if (!icon) words->object().get<RectTransform>()->stretch({18, 4, 18, 2});
  auto* b = o.add<Button>();
  b->target = face;
  b->pressed_tint = {0.78f, 0.78f, 0.78f, 1};
  return b;
}

namespace {

template <class B>
B* make_icon_button(Object& parent, char32_t icon, std::string word, glm::vec2 size) {
  RectTransform* r = body(parent, size);
  Object& o = r->object();
  Image* face = rounded(o, color::rgb(0x1D2028, 0.92f), size.y * 0.5f);
  outlined(filler(o, "Edge")->object(), color::line, size.y * 0.5f);
  const float icon_size = size.y * 0.55f;
  // At 64 high the limit is 76.8: a width of 64 counts as square, the default 148 does not.
  const bool square = size.x <= size.y * 1.2f;
  Text* name = label(o, std::move(word), heading(size.y * 0.5f), {size.y * 0.95f, 4, 16, 2});
  name->style.align = {0, 0.5f};
  // A square button shows its icon alone; the word still names it for the driver.
  name->set_enabled(!square);
  icon_label(o, icon, icon_size, color::text,
             square ? glm::vec4(0) : glm::vec4(size.y * 0.2f, 0, size.x - size.y, 0));
  auto* b = o.add<B>();
  b->target = face;
  return b;
}

}  // namespace

Button* icon_button(Object& parent, char32_t icon, std::string word, glm::vec2 size) {
  return make_icon_button<Button>(parent, icon, std::move(word), size);
}

void RepeatButton::Update() {
  Button::Update();
  if (!pressed()) {
    held_ = 0;
    return;
  }
  held_ += time().unscaled_delta_time;
  // Repeats fall due at 0.4, 0.52, 0.64 seconds and so on. The loop catches up after a slow frame:
  // going from 0.3 to 0.55 clicks twice.
  while (held_ >= kRepeatDelay + float(repeats_) * kRepeatInterval) {
    ++repeats_;
    click();
  }
}

void RepeatButton::on_release(const Touch& touch, bool still_over) {
  // A hold that has repeated has done its steps; the release adds none.
  if (repeats_ == 0) Button::on_release(touch, still_over);
  // Cleared only here, after the test above has read it; the next hold then waits the full delay
  // again.
  repeats_ = 0;
  held_ = 0;
}

Button* arrow_button(Object& parent, char32_t icon, std::string word, glm::vec2 size) {
  return make_icon_button<RepeatButton>(parent, icon, std::move(word), size);
}

}  // namespace zub::theme
