/*
 * Draws an Image through the Painter as quads or a triangle fan. Image::draw() works out colour
 * and uv, then hands a sliced sprite to sliced() and a radial fill to radial(); the other cases
 * adjust the rectangle where needed and end in one quad. Positions and v both grow upwards, so one
 * fraction can cut the rectangle and its uv alike.
 */
#include "platform/ui/image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/ui/painter.h"

namespace zub {
namespace {

constexpr float pi = 3.14159265358979f;

glm::vec4 sprite_uv(const Sprite* s) { return s ? s->uv : glm::vec4(0, 0, 1, 1); }

void sliced(Painter& p, const Rect& r, const Sprite& s, glm::vec4 color, float units_to_px) {
  const float tw = static_cast<float>(s.texture->width()), th = static_cast<float>(s.texture->height());
  // Borders on screen, shrunk together when the rectangle is smaller than they are.
  glm::vec4 b = s.border * units_to_px;
  // Borders of 20 + 20 pixels in a rectangle 30 wide give fx = 0.75: each becomes 15 and the
  // middle column has no width, so Painter::quad() skips it. The floor of 1e-3 keeps a sprite
  // without borders from dividing by zero.
  const float fx = std::min(1.0f, r.w / std::max(b.x + b.z, 1e-3f)),
              fy = std::min(1.0f, r.h / std::max(b.y + b.w, 1e-3f));
  b *= glm::vec4(fx, fy, fx, fy);
  const float xs[4] = {r.x, r.x + b.x, r.x + r.w - b.z, r.x + r.w};
  const float ys[4] = {r.y, r.y + b.y, r.y + r.h - b.w, r.y + r.h};
  const glm::vec4 uv = s.uv;
  // The uv cuts use the unshrunk borders in texture pixels, so a shrunk corner still shows its
  // whole picture.
  const float us[4] = {uv.x, uv.x + s.border.x / tw, uv.z - s.border.z / tw, uv.z};
  const float vs[4] = {uv.y, uv.y + s.border.y / th, uv.w - s.border.w / th, uv.w};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i)
      p.quad({xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]}, color, s.texture.get(),
             {us[i], vs[j], us[i + 1], vs[j + 1]});
}

// The part of the rectangle swept clockwise from the top by the fill amount, as a fan of triangles.
void radial(Painter& p, const Rect& r, glm::vec4 uv, Texture* tex, glm::vec4 color, float amount,
            bool reversed) {
  const glm::vec2 c{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
  const auto at = [&](float angle) {
    const glm::vec2 d{std::sin(angle) * (reversed ? -1.0f : 1.0f), std::cos(angle)};
    // The ray stops at the nearer edge. In a 100 x 50 rectangle, angle 0 gives min(50 / 1e-6, 25 /
    // 1) = 25, the middle of the top edge.
    const float t =
        std::min(r.w * 0.5f / std::max(std::abs(d.x), 1e-6f), r.h * 0.5f / std::max(std::abs(d.y), 1e-6f));
    return c + d * t;
  };
  const auto vertex = [&](glm::vec2 q) {
    const glm::vec2 f{(q.x - r.x) / r.w, (q.y - r.y) / r.h};
    return Vertex2D{q, {uv.x + (uv.z - uv.x) * f.x, uv.y + (uv.w - uv.y) * f.y}, color};
  };
  // Every corner is a step of the fan, so the edges stay straight.
  std::vector<float> angles{0};
  const float corner_angles[4] = {std::atan2(r.w, r.h), pi - std::atan2(r.w, r.h), pi + std::atan2(r.w, r.h),
                                  2 * pi - std::atan2(r.w, r.h)};
  const float end = std::clamp(amount, 0.0f, 1.0f) * 2 * pi;
  // Corner angles rise, so the fan stays in order. In a square at amount 0.5 the steps are 0, 45,
  // 135 and 180 degrees: three triangles.
  for (float a : corner_angles)
    if (a < end) angles.push_back(a);
  angles.push_back(end);
  std::vector<Vertex2D> tris;
  for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
    tris.push_back(vertex(c));
    tris.push_back(vertex(at(angles[i])));
    tris.push_back(vertex(at(angles[i + 1])));
  }
  if (!tris.empty()) p.triangles(tris, tex);
}

}  // namespace

void Image::draw(Painter& painter, const DrawContext& ctx) {
  glm::vec4 c = color * tint;
  c.w *= ctx.alpha;
  Rect r = ctx.rect;
  Texture* tex = sprite ? sprite->texture.get() : nullptr;
  glm::vec4 uv = sprite_uv(sprite.get());
  if (kind == Kind::sliced && sprite && tex)
    return sliced(painter, r, *sprite, c, border_scale * ctx.scale.y);
  if (kind == Kind::filled) {
    const float a = std::clamp(fill_amount, 0.0f, 1.0f);
    if (a <= 0) return;
    if (fill == Fill::radial) return radial(painter, r, uv, tex, c, a, fill_reversed);
    if (fill == Fill::horizontal) {
      // The uv shrinks with the rectangle, so the picture is cropped, not squeezed. Reversed at
      // 0.25, a bar 200 wide keeps its right 50 pixels and the last quarter of its u range.
      const float w = r.w * a, du = (uv.z - uv.x) * a;
      if (fill_reversed) {
        r = {r.x + r.w - w, r.y, w, r.h};
        uv.x = uv.z - du;
      } else {
        r.w = w;
        uv.z = uv.x + du;
      }
    } else {
      const float h = r.h * a, dv = (uv.w - uv.y) * a;
      if (fill_reversed) {
        r = {r.x, r.y + r.h - h, r.w, h};
        uv.y = uv.w - dv;
      } else {
        r.h = h;
        uv.w = uv.y + dv;
      }
    }
  }
  if (preserve_aspect && tex && kind == Kind::simple) {
    const float aspect = (uv.z - uv.x) * static_cast<float>(tex->width()) /
                         std::max(1e-6f, (uv.w - uv.y) * static_cast<float>(tex->height()));
    // A 2:1 sprite in 100 x 100 gets w = min(100, 200) = 100 and h = 50, then moves up 25 to sit
    // centred.
    const float w = std::min(r.w, r.h * aspect), h = w / aspect;
    r = {r.x + (r.w - w) * 0.5f, r.y + (r.h - h) * 0.5f, w, h};
  }
  painter.quad(r, c, tex, uv);
}

}  // namespace zub
