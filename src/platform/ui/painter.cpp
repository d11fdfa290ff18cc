/*
 * Gathers triangles that share a texture and a clip and sends them to the Canvas2D in one draw
 * call. A change of either flushes first, since the waiting triangles belong to the old state; the
 * destructor flushes the rest. The clip starts empty, and flush() drops what was gathered under an
 * empty clip, so set_clip() has to come before the first shape.
 */
#include "platform/ui/painter.h"

#include "platform/ui/glyph_atlas.h"

namespace zub {
namespace {

std::vector<Vertex2D>& shared_batch() {
  static std::vector<Vertex2D> batch;
  return batch;
}

}  // namespace

Painter::Painter(Canvas2D& target) : target_(target), clip_{0, 0, 0, 0}, batch_(shared_batch()) {
  batch_.clear();
}

void Painter::set_clip(const Rect& clip) {
  if (clip.x == clip_.x && clip.y == clip_.y && clip.w == clip_.w && clip.h == clip_.h) return;
  flush();
  clip_ = clip;
}

void Painter::use(Texture* texture) {
  if (texture == texture_) return;
  flush();
  texture_ = texture;
}

void Painter::quad(const Rect& r, glm::vec4 color, Texture* texture, glm::vec4 uv) {
  if (r.w <= 0 || r.h <= 0 || color.w <= 0) return;
  // A flat colour takes a single uv point in the white spot, so it can join a batch of text from
  // the first atlas page.
  if (!texture) {
    const auto white = GlyphAtlas::shared().white();
    texture = white.texture;
    uv = white.uv;
  }
  use(texture);
  const Vertex2D a{{r.x, r.y}, {uv.x, uv.y}, color}, b{{r.x + r.w, r.y}, {uv.z, uv.y}, color},
      c{{r.x + r.w, r.y + r.h}, {uv.z, uv.w}, color}, d{{r.x, r.y + r.h}, {uv.x, uv.w}, color};
  batch_.insert(batch_.end(), {a, b, c, a, c, d});
}

void Painter::triangles(const std::vector<Vertex2D>& vertices, Texture* texture) {
  const std::size_t first = batch_.size();
  if (!texture) {
    const auto white = GlyphAtlas::shared().white();
    use(white.texture);
    batch_.insert(batch_.end(), vertices.begin(), vertices.end());
    for (std::size_t i = first; i < batch_.size(); ++i) batch_[i].uv = {white.uv.x, white.uv.y};
    return;
  }
  use(texture);
  batch_.insert(batch_.end(), vertices.begin(), vertices.end());
}

void Painter::flush() {
  GlyphAtlas::shared().upload();  // glyphs met while the batch was made
  if (!batch_.empty() && clip_.w > 0 && clip_.h > 0) target_.draw(batch_, texture_, clip_);
  batch_.clear();
}

}  // namespace zub
