/*
 * Packs glyph bitmaps into pages kept in memory and hands out a texture and uv for each. add()
 * writes only the page's bytes; the texture gets them at the next upload(), which Painter::flush()
 * calls before it draws. Whichever of add() and white() runs first makes page one through
 * new_page(), so the white spot is there before the first glyph.
 */
#include "platform/ui/glyph_atlas.h"

namespace zub {

GlyphAtlas& GlyphAtlas::shared() {
  static GlyphAtlas atlas;
  return atlas;
}

GlyphAtlas::Slot GlyphAtlas::add(int width, int height, const std::uint8_t* alpha_rows, int pitch) {
  constexpr int pad = 1;  // keeps neighbours out of a glyph's filtered edge
  if (width + pad > page_size || height + pad > page_size) return {};
  if (pages_.empty()) new_page();
  Page* page = &pages_.back();
  // Only the last page takes glyphs. With x at 1015, a glyph 10 wide needs 1015 + 10 + 1 = 1026 of
  // 1024 pixels, so it opens a new shelf above the tallest glyph of this one.
  if (page->x + width + pad > page_size) {
    page->shelf_y += page->shelf_h;
    page->shelf_h = 0;
    page->x = 0;
  }
  if (page->shelf_y + height + pad > page_size) page = &pages_.emplace_back();
  if (page->rgba.empty()) {
    page->rgba.assign(static_cast<std::size_t>(page_size) * page_size * 4, 0);
    for (std::size_t i = 0; i < page->rgba.size(); i += 4)
      page->rgba[i] = page->rgba[i + 1] = page->rgba[i + 2] = 255;
    page->texture = Texture::from_rgba(page_size, page_size, page->rgba, false);
  }
  const int x0 = page->x, y0 = page->shelf_y;
  // Texture rows run from the bottom; glyph rows come from the top.
  for (int row = 0; row < height; ++row) {
    // In a glyph 12 high, row 0 lands 11 rows above y0, so v0 is its bottom edge.
    const int ty = y0 + (height - 1 - row);
    for (int col = 0; col < width; ++col)
      page->rgba[(static_cast<std::size_t>(ty) * page_size + x0 + col) * 4 + 3] =
          alpha_rows[row * pitch + col];
  }
  page->x += width + pad;
  page->shelf_h = std::max(page->shelf_h, height + pad);
  page->dirty = true;
  const float s = 1.0f / page_size;
  return {page->texture.get(), {x0 * s, y0 * s, (x0 + width) * s, (y0 + height) * s}};
}

GlyphAtlas::Page& GlyphAtlas::new_page() {
  Page& page = pages_.emplace_back();
  page.rgba.assign(static_cast<std::size_t>(page_size) * page_size * 4, 255);
  for (std::size_t i = 3; i < page.rgba.size(); i += 4) page.rgba[i] = 0;
  page.texture = Texture::from_rgba(page_size, page_size, page.rgba, false);
  if (pages_.size() == 1) {
    // The first shelf starts with the white spot, 4 pixels square so filtering stays inside it.
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 4; ++x) page.rgba[(static_cast<std::size_t>(y) * page_size + x) * 4 + 3] = 255;
    page.x = 5;
    page.shelf_h = 5;
  }
  return page;
}

GlyphAtlas::Slot GlyphAtlas::white() {
  if (pages_.empty()) new_page();
  // 2 / 1024 is the middle of the 4-pixel square, so filtering reads only opaque texels.
  const float c = 2.0f / page_size;
  return {pages_.front().texture.get(), {c, c, c, c}};
}

void GlyphAtlas::upload() {
  for (auto& p : pages_)
    if (p.dirty && p.texture) {
      p.texture->update(p.rgba);
      p.dirty = false;
    }
}

}  // namespace zub
