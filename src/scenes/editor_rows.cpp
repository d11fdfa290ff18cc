/*
 * Builds the three kinds of control row on one common frame: a caption above a strip that holds
 * the control. row() makes the frame, and the public functions add a value box, arrows, a slider
 * or a field to it. They attach no actions and set no values; the caller does both through the
 * pointers it gets back.
 */
#include "scenes/editor_rows.h"

#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "scenes/theme/buttons.h"
#include "scenes/theme/icons.h"
#include "scenes/theme/palette.h"
#include "scenes/theme/parts.h"
#include "scenes/theme/slider_bar.h"
#include "scenes/theme/text_field.h"

namespace zub {
namespace {

// A row is 24 + 4 + 60 = 88 high, which leaves 4 free between rows set kRowPitch (92) apart.
constexpr float kLabelHeight = 24;
constexpr float kControl = 60;
constexpr float kArrow = 60;

// top is the distance down from the page's top edge, hence the minus sign. slider_row looks up the
// child named "Label" again, so the name must match in both places.
RectTransform* row(Object& page, const std::string& label, float top) {
  RectTransform* r = theme::node(page, label);
  r->place({0.5f, 1}, {0.5f, 1}, {0, -top}, {kPageWidth, kLabelHeight + 4 + kControl});
  RectTransform* head = theme::node(r->object(), "Label");
  head->place({0, 1}, {0, 1}, {0, 0}, {kPageWidth, kLabelHeight});
  theme::label(head->object(), label, theme::strong(18, theme::color::text_dim))->style.align = {0, 0.5f};
  return r;
}

// The box under the label that holds the value.
RectTransform* value_box(Object& row_object, float left, float right) {
  RectTransform* box = theme::node(row_object, "Value");
  box->anchor_min = {0, 0};
  box->anchor_max = {1, 0};
  box->pivot = {0.5f, 0};
  // The anchors span the row, so the width is given as a difference from it. With left 0 and right
  // 70 the box is 470 - 70 = 400 wide, and its centre moves 35 to the left, which keeps its left
  // edge on the row's edge.
  box->size = {-(left + right), kControl};
  box->position = {(left - right) / 2, 0};
  theme::rounded(box->object(), theme::color::rgb(0x0F1115), 10)->raycast_target = false;
  theme::outlined(theme::filler(box->object(), "Edge")->object(), theme::color::line, 10);
  return box;
}

Button* arrow(Object& row_object, char32_t glyph, const char* word, bool right_side) {
  Button* b = theme::arrow_button(row_object, glyph, word, {kArrow, kControl});
  b->object().get<RectTransform>()->place({right_side ? 1.0f : 0.0f, 0}, {right_side ? 1.0f : 0.0f, 0},
                                          {0, 0}, {kArrow, kControl});
  return b;
}

}  // namespace

CycleRow cycle_row(Object& page, const std::string& label, float top, bool both_ways) {
  RectTransform* r = row(page, label, top);
  CycleRow c;
  // Without a left arrow the box starts at the row's edge, and previous stays null, so callers
  // must not use it on such a row.
  const float left = both_ways ? kArrow + 10 : 0;
  RectTransform* box = value_box(r->object(), left, kArrow + 10);
  RectTransform* swatch = theme::node(box->object(), "Swatch");
  swatch->place({0, 0.5f}, {0, 0.5f}, {14, 0}, {44, 32});
  c.swatch = theme::rounded(swatch->object(), theme::color::text, 6);
  c.swatch->raycast_target = false;
  // An edge keeps a black swatch in view on the dark box.
  theme::outlined(theme::filler(swatch->object(), "Edge", glm::vec4(-2))->object(), theme::color::text_dim,
                  7);
  // The swatch covers 14 to 58 from the box's left edge while the text starts at 18, so whoever
  // shows the swatch must also move the text to the right.
  swatch->object().set_active(false);
  c.value = theme::label(box->object(), "", theme::heading(32), {18, 4, 18, 2});
  c.value->style.align = {0, 0.5f};
  c.value->style.best_fit = true;
  if (both_ways) c.previous = arrow(r->object(), theme::icon::previous, "PREVIOUS", false);
  c.next = arrow(r->object(), theme::icon::next, "NEXT", true);
  return c;
}

SliderRow slider_row(Object& page, const std::string& label, float top) {
  RectTransform* r = row(page, label, top);
  SliderRow s;
  // The value sits at the label's right end.
  RectTransform* head = r->object().child("Label")->get<RectTransform>();
  // The value fills the same rectangle as the caption, which is aligned left, so a long caption
  // and a long value would meet.
  s.value = theme::label(head->object(), "", theme::strong(18, theme::color::text));
  s.value->style.align = {1, 0.5f};
  s.less = arrow(r->object(), theme::icon::minus, "LESS", false);
  s.more = arrow(r->object(), theme::icon::plus, "MORE", true);
  RectTransform* lane = theme::node(r->object(), "Lane");
  lane->anchor_min = {0, 0};
  lane->anchor_max = {1, 0};
  lane->pivot = {0.5f, 0};
  // Each side keeps 60 for the arrow and 20 of gap, which leaves 470 - 160 = 310 for the slider,
  // the same width that slider_bar is given below.
  lane->size = {-2 * (kArrow + 20), kControl};
  s.slider = theme::slider_bar(lane->object(), {kPageWidth - 2 * (kArrow + 20), kControl});
  s.slider->object().get<RectTransform>()->stretch();
  return s;
}

// The field is as wide as the row and starts empty; the caller fills it.
InputField* field_row(Object& page, const std::string& label, float top) {
  RectTransform* r = row(page, label, top);
  InputField* field = theme::text_field(r->object(), "", 0, {kPageWidth, kControl});
  field->object().get<RectTransform>()->place({0.5f, 0}, {0.5f, 0}, {0, 0}, {kPageWidth, kControl});
  return field;
}

}  // namespace zub
