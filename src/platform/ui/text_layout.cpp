/*
 * Breaks decoded text into lines, measures them with the font's advances and kerning, and draws
 * them glyph by glyph. layout_text chooses the pixel size and, for best fit, runs lay_out again at
 * smaller ones. The layout carries a bare pointer to the font of the chosen size, which draw_text
 * uses, so that font must outlive it.
 */
#include "platform/ui/text_layout.h"

#include <cmath>

#include "platform/ui/painter.h"
#include "platform/ui/utf8.h"

namespace zub {
namespace {

constexpr float slack = 0.5f;  // pixels of rounding that do not count as overflow

// Kerning counts only between characters inside the range, which matches how draw_text advances
// along a line.
float width_of(Font& font, const std::vector<char32_t>& chars, std::size_t from, std::size_t to) {
  float w = 0;
  for (std::size_t i = from; i < to; ++i) {
    w += font.glyph(chars[i]).advance;
    if (i + 1 < to) w += font.kerning(chars[i], chars[i + 1]);
  }
  return w;
}

TextLayout lay_out(const std::vector<char32_t>& chars, Font& font, const TextStyle& style, glm::vec2 box) {
  TextLayout out;
  out.font = &font;
  std::size_t start = 0;
  // The end position is included so that empty text still gives one line, and text ending in a
  // line break gives an empty last one.
  while (start <= chars.size()) {
    std::size_t end = start;
    while (end < chars.size() && chars[end] != U'\n') ++end;
    // One paragraph; wrapped greedily at blanks.
    std::size_t line_start = start;
    while (true) {
      std::size_t cut = end;
      if (style.wrap && width_of(font, chars, line_start, end) > box.x + slack) {
        std::size_t last_blank = 0;
        for (std::size_t i = line_start; i < end; ++i) {
          if (chars[i] == U' ' && width_of(font, chars, line_start, i) <= box.x + slack) last_blank = i;
        }
        // Without a blank that fits, the cut stays at the paragraph's end: the rest goes on one
        // overlong line and fits comes out false.
        if (last_blank > line_start) cut = last_blank;
      }
      TextLayout::Line line{
          {chars.begin() + static_cast<long>(line_start), chars.begin() + static_cast<long>(cut)}, 0};
      line.width = width_of(font, chars, line_start, cut);
      out.extent.x = std::max(out.extent.x, line.width);
      out.lines.push_back(std::move(line));
      if (cut >= end) break;
      // Steps over the blank at the cut, so neither line holds it.
      line_start = cut + 1;
    }
    start = end + 1;
  }
  const float lines = static_cast<float>(out.lines.size());
  // The first line takes the font's height and the others one skip each: height 20, skip 24 and
  // three lines at spacing 1 make 68.
  out.extent.y = font.height() + (lines - 1) * font.line_skip() * style.line_spacing;
  out.fits = out.extent.x <= box.x + slack && out.extent.y <= box.y + slack;
  return out;
}

}  // namespace

TextLayout layout_text(std::string_view text, const TextStyle& style, glm::vec2 box, float scale) {
  const auto chars = utf8::decode(text);
  int px = static_cast<int>(std::lround(style.size * scale));
  const int min_px = std::max(4, static_cast<int>(std::lround(std::min(style.min_size, style.size) * scale)));
  Font* font = Font::get(style.face, px);
  if (!font) return {};
  TextLayout layout = lay_out(chars, *font, style, box);
  if (!style.best_fit || layout.fits) return layout;
  // Sizes shrink about in proportion; start from that estimate and step down until it fits.
  const float ratio =
      std::min(box.x / std::max(layout.extent.x, 1.0f), box.y / std::max(layout.extent.y, 1.0f));
  // Smaller type in a wrapped text shortens the lines and also reduces their number, so the needed
  // area goes roughly with the square of the size. At 40 px a ratio of 0.25 starts the search at
  // 20 px with wrap and at 10 px without, if the minimum allows.
  px = std::clamp(static_cast<int>(std::floor(px * (style.wrap ? std::sqrt(ratio) : ratio))), min_px, px);
  while (true) {
    font = Font::get(style.face, px);
    if (!font) return {};
    layout = lay_out(chars, *font, style, box);
    if (layout.fits || px <= min_px) return layout;
    // Steps down by a sixteenth, at least one pixel: 48, 45, 43. At min_px the loop returns
    // whether or not the text fits.
    px = std::max(min_px, px - std::max(1, px / 16));
  }
}

void draw_text(Painter& painter, const TextLayout& layout, const TextStyle& style, const Rect& box,
               float scale, float alpha) {
  if (!layout.font) return;
  Font& font = *layout.font;
  const float skip = font.line_skip() * style.line_spacing;
  // The block's top, aligned in the box; lines then run down from it.
  const float top = box.y + box.h - (box.h - layout.extent.y) * (1 - style.align.y);
  const auto pass = [&](glm::vec2 offset, glm::vec4 color) {
    color.w *= alpha;
    float baseline = top - font.ascent();
    for (auto& line : layout.lines) {
      float x = std::round(box.x + (box.w - line.width) * style.align.x + offset.x);
      const float y = std::round(baseline + offset.y);
      for (std::size_t i = 0; i < line.chars.size(); ++i) {
        const Font::Glyph& g = font.glyph(line.chars[i]);
        if (g.texture)
          painter.quad({x, y + font.ascent() - g.size.y, g.size.x, g.size.y}, color, g.texture, g.uv);
        x += g.advance;
        if (i + 1 < line.chars.size()) x += font.kerning(line.chars[i], line.chars[i + 1]);
      }
      baseline -= skip;
    }
  };
  const float d = std::max(1.0f, std::round(style.effect_distance * scale));
  // The effect's copies go first, so that the text itself is drawn over them.
  if (style.effect == TextEffect::shadow) pass({d, -d}, style.effect_color);
  if (style.effect == TextEffect::outline)
    for (glm::vec2 o : {glm::vec2(-1, 0), glm::vec2(1, 0), glm::vec2(0, -1), glm::vec2(0, 1),
                        glm::vec2(-1, -1), glm::vec2(1, 1), glm::vec2(-1, 1), glm::vec2(1, -1)})
      pass(o * d, style.effect_color);
  pass({0, 0}, style.color);
}

}  // namespace zub
