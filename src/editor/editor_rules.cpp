/*
 * Holds the editor's arithmetic for weight, height and name length, free of scene and storage
 * access so that results depend on the arguments alone.
 */
#include "editor/editor_rules.h"

#include <algorithm>

namespace zub::editor {

BodyWeight body_weight(float value, bool middleweight) {
  const float d = value - kPlainBody;
  BodyWeight w;
  if (value < kPlainBody) {
    // Here d is negative, so the middleweight's limit is a lower bound; the minus sign below turns
    // it into a positive fat weight.
    const float f = middleweight ? std::max(d, -kMiddleweightLimit) : d;
    w.heavy_normal = f < kHeavyNormalFrom;
    w.fat = -kShapeRange * f;
  } else {
    const float m = middleweight ? std::min(d, kMiddleweightLimit) : d;
    w.muscle = kShapeRange * m;
  }
  return w;
}

float body_height(float value, const WeightFlags& flags, float last) {
  // Centimetres lost over the slider's length; a later flag overrides an earlier one.
  float range = -1;
  // Halfway along the slider a middleweight loses 20 * 0.5 = 10 cm from kTallest. With light and
  // heavy both set, 10 applies.
  if (flags.light) range = 15;
  if (flags.middle) range = 20;
  if (flags.heavy) range = 10;
  return range < 0 ? last : kTallest - range * value;
}

std::size_t character_count(std::string_view utf8) {
  // Skips UTF-8 continuation bytes (binary 10xxxxxx), so the two bytes of "é" count as one
  // character.
  return static_cast<std::size_t>(std::count_if(
      utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// An overlong name is refused whole, not cut; exactly kNameLimit characters still pass.
std::string accept_name(std::string_view typed, std::string_view last_accepted) {
  return std::string(character_count(typed) > kNameLimit ? last_accepted : typed);
}

}  // namespace zub::editor
