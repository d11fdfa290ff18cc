#pragma once
// Lays out and draws a text in a box: alignment, wrapping at blanks, best fit (the largest size, down
// to a minimum, at which it fits), and whether it still overflows.
#include <glm/glm.hpp>

#include <string_view>
#include <vector>

#include "platform/render/canvas.h"
#include "platform/ui/font.h"

namespace zub {

class Painter;

enum class TextEffect { none, shadow, outline };

struct TextStyle {
  FontFace face = FontFace::text;
  float size = 28;  // reference units (pixels at 720p)
  glm::vec4 color{1, 1, 1, 1};
  glm::vec2 align{0.5f, 0.5f};  // 0 left or bottom, 0.5 centre, 1 right or top
  bool wrap = false;            // break lines at blanks to fit the width
  bool best_fit = false;        // shrink to fit the box, down to min_size
  float min_size = 12;          // reference units
  float line_spacing = 1;       // times the face's line height
  TextEffect effect = TextEffect::none;
  glm::vec4 effect_color{0, 0, 0, 0.75f};
  float effect_distance = 2;  // reference units
};

struct TextLayout {
  struct Line {
    std::vector<char32_t> chars;
    float width = 0;  // pixels
  };
  Font* font = nullptr;
  std::vector<Line> lines;
  glm::vec2 extent{0};  // pixels
  bool fits = true;     // within the box at the size chosen
};

// box is in pixels; scale turns reference units into pixels.
TextLayout layout_text(std::string_view text, const TextStyle& style, glm::vec2 box, float scale);
void draw_text(Painter& painter, const TextLayout& layout, const TextStyle& style, const Rect& box,
               float scale, float alpha);

}  // namespace zub
