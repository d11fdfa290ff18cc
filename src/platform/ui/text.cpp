/*
 * Keeps a text's layout between frames and draws from it. draw calls refresh first, which lays out
 * again only when the text, box, scale or a compared style field differs. The clipped test runs on
 * every call, because the box can move on the screen without a new layout.
 */
#include "platform/ui/text.h"

#include "platform/ui/painter.h"

namespace zub {
namespace {

// Leaves out colour, alignment and effect, which layout_text does not read. A new style field that
// affects line breaks or glyph size must be added here, or the old layout stays in use.
bool same(const TextStyle& a, const TextStyle& b) {
  return a.face == b.face && a.size == b.size && a.wrap == b.wrap && a.best_fit == b.best_fit &&
         a.min_size == b.min_size && a.line_spacing == b.line_spacing;
}

}  // namespace

void Text::refresh(const Rect& rect, float scale, const Rect& screen) {
  const glm::vec2 box{rect.w, rect.h};
  if (text != laid_text_ || box != laid_box_ || scale != laid_scale_ || !same(style, laid_style_)) {
    layout_ = layout_text(text, style, box, scale);
    laid_text_ = text;
    laid_box_ = box;
    laid_scale_ = scale;
    laid_style_ = style;
  }
  // The drawn block, aligned in the box, must lie on the screen.
  const glm::vec2 e = layout_.extent;
  const Rect block{rect.x + (rect.w - e.x) * style.align.x, rect.y + (rect.h - e.y) * style.align.y, e.x,
                   e.y};
  const Rect seen = block.intersect(screen);
  constexpr float slack = 0.5f;
  clipped_ = !text.empty() && (!layout_.fits || seen.w + slack < block.w || seen.h + slack < block.h);
}

void Text::draw(Painter& painter, const DrawContext& context) {
  const glm::ivec2 size = painter.size();
  refresh(context.rect, context.scale.y, {0, 0, static_cast<float>(size.x), static_cast<float>(size.y)});
  if (text.empty()) return;
  TextStyle drawn = style;
  drawn.color = style.color * color * tint;
  draw_text(painter, layout_, drawn, context.rect, context.scale.y, context.alpha);
}

}  // namespace zub
