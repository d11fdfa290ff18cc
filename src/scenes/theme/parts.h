#pragma once
// The small pieces that every widget is made of: a rectangle, a tinted shape, a line of text.
#include <glm/glm.hpp>

#include <string>

#include "platform/scene/object.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace zub::theme {

// A child object with a rectangle (placed by the caller).
RectTransform* node(Object& parent, std::string name);
// A child that fills its parent, less margins (left, bottom, right, top).
RectTransform* filler(Object& parent, std::string name, glm::vec4 margins = glm::vec4(0));

// A rounded box (radius in reference units) or its outline, on the object itself.
Image* rounded(Object& on, glm::vec4 color, float radius = 12);
Image* outlined(Object& on, glm::vec4 color, float radius = 12);
// A circle filling the object's rectangle, or its edge.
Image* disc(Object& on, glm::vec4 color);
Image* ring(Object& on, glm::vec4 color);
// A flat colour.
Image* flat(Object& on, glm::vec4 color);

// A text that fills its parent less margins.
Text* label(Object& parent, std::string text, const TextStyle& style, glm::vec4 margins = glm::vec4(0));
// An icon glyph that fills its parent less margins.
Text* icon_label(Object& parent, char32_t code_point, float size, glm::vec4 color,
                 glm::vec4 margins = glm::vec4(0));

// Thousands with commas: 12500 -> "12,500".
std::string figure_text(long value);

}  // namespace zub::theme
