/*
 * Builds the text styles the widgets share: figure is heading without its shadow and strong is
 * body in the bold face.
 */
#include "scenes/theme/palette.h"

#include <algorithm>

namespace zub::theme {

TextStyle heading(float size, glm::vec4 c) {
  TextStyle s;
  s.face = FontFace::heading;
  s.size = size;
  s.color = c;
  s.best_fit = true;
  s.min_size = size * 0.5f;
  s.effect = TextEffect::shadow;
  s.effect_color = {0, 0, 0, 0.6f};
  s.effect_distance = 2;
  return s;
}

TextStyle figure(float size, glm::vec4 c) {
  TextStyle s = heading(size, c);
  s.effect = TextEffect::none;
  return s;
}

TextStyle body(float size, glm::vec4 c) {
  TextStyle s;
  s.face = FontFace::text;
  s.size = size;
  s.color = c;
  s.best_fit = true;
  // The floor is 60% of the size but at least 12: size 18 gives 12, not 10.8.
  s.min_size = std::max(12.0f, size * 0.6f);
  return s;
}

TextStyle strong(float size, glm::vec4 c) {
  TextStyle s = body(size, c);
  s.face = FontFace::text_bold;
  return s;
}

}  // namespace zub::theme
