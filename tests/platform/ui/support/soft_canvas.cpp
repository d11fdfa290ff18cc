/*
 * Rasterises triangles on the CPU into an array of float colours that tests read back or save as a
 * picture. For each triangle, draw limits the work to a box of pixels, computes three edge weights
 * per pixel, mixes the vertex colours and texture coordinates with them, and blends the result
 * over what is there. Triangles therefore land in the order they are given, later over earlier.
 * Rows are stored from the bottom up, and save_png turns them over.
 */
#include "soft_canvas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "platform/render/texture.h"

namespace zub::testing {
namespace {

// Takes the nearest texel without filtering. The clamp matters at the far edge, where a coordinate
// of 1 would give an index one past the last texel.
glm::vec4 sample(const Texture& t, glm::vec2 uv) {
  const int x = std::clamp(static_cast<int>(uv.x * t.width()), 0, t.width() - 1);
  const int y = std::clamp(static_cast<int>(uv.y * t.height()), 0, t.height() - 1);
  const auto* p = &t.pixels()[(static_cast<std::size_t>(y) * t.width() + x) * 4];
  return glm::vec4(p[0], p[1], p[2], p[3]) / 255.0f;
}

// Twice the signed area of the triangle a, b, p: positive when p is to the left of the line from a
// to b, zero on it.
float edge(glm::vec2 a, glm::vec2 b, glm::vec2 p) {
  return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

}  // namespace

SoftCanvas::SoftCanvas(int width, int height, glm::vec4 clear)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, clear) {}

void SoftCanvas::draw(std::span<const Vertex2D> tris, Texture* texture, const Rect& clip) {
  for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
    const Vertex2D &a = tris[i], &b = tris[i + 1], &c = tris[i + 2];
    const float area = edge(a.position, b.position, c.position);
    // A triangle without area covers nothing, and the weights below divide by the area.
    if (std::abs(area) < 1e-6f) continue;
    // The pixel range is the overlap of the triangle's bounds, the clip rectangle and the canvas.
    // The canvas bounds keep the writes inside pixels_.
    const int x0 =
        std::max({0, static_cast<int>(std::floor(std::min({a.position.x, b.position.x, c.position.x}))),
                  static_cast<int>(std::floor(clip.x))});
    const int x1 = std::min(
        {width_ - 1, static_cast<int>(std::ceil(std::max({a.position.x, b.position.x, c.position.x}))),
         static_cast<int>(std::ceil(clip.x + clip.w)) - 1});
    const int y0 =
        std::max({0, static_cast<int>(std::floor(std::min({a.position.y, b.position.y, c.position.y}))),
                  static_cast<int>(std::floor(clip.y))});
    const int y1 = std::min(
        {height_ - 1, static_cast<int>(std::ceil(std::max({a.position.y, b.position.y, c.position.y}))),
         static_cast<int>(std::ceil(clip.y + clip.h)) - 1});
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) {
        // Nudged off the centre so that no pixel lies on the edge two triangles share.
        const glm::vec2 p{x + 0.5002f, y + 0.5001f};
        if (!clip.contains(p)) continue;
        // The weights add up to 1. Dividing by the signed area makes them positive inside for
        // either winding: in a clockwise triangle both the edges and the area are negative.
        const float w0 = edge(b.position, c.position, p) / area, w1 = edge(c.position, a.position, p) / area,
                    w2 = edge(a.position, b.position, p) / area;
        if (w0 < 0 || w1 < 0 || w2 < 0) continue;
        glm::vec4 color = a.color * w0 + b.color * w1 + c.color * w2;
        // A texture that holds no pixels in memory is skipped, leaving the plain vertex colours.
        if (texture && !texture->pixels().empty())
          color *= sample(*texture, a.uv * w0 + b.uv * w1 + c.uv * w2);
        glm::vec4& dst = pixels_[static_cast<std::size_t>(y) * width_ + x];
        // Colour is not premultiplied: white at alpha 0.25 over black gives 0.25. The stored alpha
        // stays 1.
        dst = glm::vec4(glm::vec3(dst) * (1 - color.w) + glm::vec3(color) * color.w, 1);
      }
  }
}

// x and y must lie within the canvas, as the index is not checked.
glm::vec4 SoftCanvas::at(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }

bool SoftCanvas::save_png(const std::string& path) const {
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width_) * height_ * 3);
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      // A PNG starts with its top row, so output row 0 reads the highest y.
      const glm::vec4 c = at(x, height_ - 1 - y);
      for (int k = 0; k < 3; ++k)
        rgb[(static_cast<std::size_t>(y) * width_ + x) * 3 + k] =
            static_cast<std::uint8_t>(std::clamp(c[k], 0.0f, 1.0f) * 255.0f + 0.5f);
    }
  // The surface uses rgb's memory without copying it, so rgb must live until the surface is freed.
  // A row is exactly width * 3 bytes, without padding.
  SDL_Surface* s =
      SDL_CreateRGBSurfaceWithFormatFrom(rgb.data(), width_, height_, 24, width_ * 3, SDL_PIXELFORMAT_RGB24);
  if (!s) return false;
  const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
  SDL_FreeSurface(s);
  return ok;
}

}  // namespace zub::testing
