#pragma once
// The rows of the editor's pages: a label with a value and arrows, a label with a slider between
// arrows, and a label over a name field. Arrows repeat while held.
#include <string>

#include "platform/scene/object.h"

namespace zub {

class Button;
class Image;
class InputField;
class Slider;
class Text;

struct CycleRow {
  Text* value = nullptr;
  Image* swatch = nullptr;     // a colour or picture beside the value; hidden until set
  Button* previous = nullptr;  // only where the row steps both ways
  Button* next = nullptr;
};
CycleRow cycle_row(Object& page, const std::string& label, float top, bool both_ways);

struct SliderRow {
  Text* value = nullptr;
  Slider* slider = nullptr;
  Button* less = nullptr;
  Button* more = nullptr;
};
SliderRow slider_row(Object& page, const std::string& label, float top);

InputField* field_row(Object& page, const std::string& label, float top);

inline constexpr float kRowPitch = 92;    // from one row's top to the next
inline constexpr float kPageWidth = 470;  // the rows' width

}  // namespace zub
