#pragma once
// A field for a name: a dark box with an outline, the text in Roboto, a dim placeholder.
#include <string>

#include "platform/ui/input_field.h"
#include "platform/ui/rect_transform.h"

namespace zub::theme {

InputField* text_field(Object& parent, std::string placeholder, std::size_t character_limit,
                       glm::vec2 size = {420, 64});

}  // namespace zub::theme
