/*
 * Builds a text input from a box, an outline and two labels, and hands the box and labels to the
 * InputField.
 */
#include "scenes/theme/text_field.h"

#include <algorithm>

#include "scenes/theme/palette.h"
#include "scenes/theme/parts.h"

namespace zub::theme {

InputField* text_field(Object& parent, std::string placeholder, std::size_t character_limit, glm::vec2 size) {
  RectTransform* r = node(parent, "TextField");
  // A lower height is raised to 56: {420, 40} gives 420 by 56.
  r->place({0.5f, 0.5f}, {0, 0}, {size.x, std::max(size.y, min_control_height)});
  Object& o = r->object();
  Image* face = rounded(o, color::rgb(0x0F1115), 10);
  outlined(filler(o, "Edge")->object(), color::line, 10);
  auto* field = o.add<InputField>();
  field->target = face;
  field->pressed_tint = {1, 1, 1, 1};
  field->character_limit = character_limit;
  // Has the same margins and alignment as the placeholder, so typed text starts where that stood.
  field->text_view = label(o, "", body(26), {20, 6, 20, 6});
  field->text_view->style.align = {0, 0.5f};
  field->placeholder =
      label(o, std::move(placeholder), body(26, color::text_dim * glm::vec4(1, 1, 1, 0.7f)), {20, 6, 20, 6});
  field->placeholder->style.align = {0, 0.5f};
  return field;
}

}  // namespace zub::theme
