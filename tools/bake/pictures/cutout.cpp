/*
 * Turns a green-backed RGBA raster into a layer with transparency, and recolours, stacks, measures
 * and rescales such layers. Colours are stored unmultiplied by alpha, so stacking and rescaling
 * weight them by alpha before adding and divide it out afterwards. The box measured on one layer
 * can frame another of the same size.
 */
#include "cutout.h"

#include <algorithm>
#include <cmath>

namespace zub::bake::pictures {

namespace {
// A pixel is the key when green stands far above the other two.
bool keyed(glm::vec3 c) { return c.y > 0.6f && c.x < 0.35f && c.z < 0.35f; }
}  // namespace

Image cut_out(int width, int height, const unsigned char* rgba) {
  Image out(width, height, glm::vec4(0));
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // Rows are flipped: y = 0 reads the buffer's last row. The fourth byte is ignored, as alpha
      // comes from the colour alone.
      const unsigned char* p = rgba + (static_cast<size_t>(height - 1 - y) * width + x) * 4;
      const glm::vec3 c(p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f);
      if (keyed(c)) continue;
      // Edge pixels mixed with the key lose its green, and their share of it as coverage.
      const float spill = std::clamp(c.y - std::max(c.x, c.z), 0.0f, 1.0f);
      // For (0.4, 0.8, 0.3) the spill is 0.4, so alpha is 0.76 and green drops to 0.4. Alpha stays
      // at 0.4 or more here.
      const float alpha = 1 - 0.6f * spill;
      out.set(x, y, glm::vec4(c.x, std::min(c.y, std::max(c.x, c.z)), c.z, alpha));
    }
  return out;
}

Image silhouette(const Image& layer, glm::vec3 colour) {
  Image out(layer.width, layer.height, glm::vec4(0));
  for (int y = 0; y < layer.height; ++y)
    for (int x = 0; x < layer.width; ++x) out.set(x, y, glm::vec4(colour, layer.at(x, y).w));
  return out;
}

Image over(const Image& top, const Image& bottom) {
  Image out(top.width, top.height, glm::vec4(0));
  for (int y = 0; y < top.height; ++y)
    for (int x = 0; x < top.width; ++x) {
      // Both layers are read at top's coordinates, so bottom must be at least as large.
      const glm::vec4 a = top.at(x, y), b = bottom.at(x, y);
      const float alpha = a.w + b.w * (1 - a.w);
      if (alpha <= 0) continue;
      const glm::vec3 c = (glm::vec3(a) * a.w + glm::vec3(b) * b.w * (1 - a.w)) / alpha;
      out.set(x, y, glm::vec4(c, alpha));
    }
  return out;
}

Box coverage(const Image& layer) {
  int x0 = layer.width, y0 = layer.height, x1 = -1, y1 = -1;
  for (int y = 0; y < layer.height; ++y)
    for (int x = 0; x < layer.width; ++x)
      if (layer.at(x, y).w > 0.02f) {
        x0 = std::min(x0, x), x1 = std::max(x1, x);
        y0 = std::min(y0, y), y1 = std::max(y1, y);
      }
  if (x1 < 0) return {};
  // The maxima are inclusive, hence the + 1: a single pixel gives a 1 by 1 box.
  return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

Image fit_square(const Image& layer, Box box, int size, float margin) {
  Image out(size, size, glm::vec4(0));
  if (box.width <= 0 || box.height <= 0) return out;
  // Source pixels per output pixel, the longer side of the box filling the square inside the margin.
  const float scale = static_cast<float>(std::max(box.width, box.height)) / (size * (1 - 2 * margin));
  const glm::vec2 centre(box.x + box.width / 2.0f, box.y + box.height / 2.0f);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const float sx0 = centre.x + (x - size / 2.0f) * scale, sy0 = centre.y + (y - size / 2.0f) * scale;
      glm::vec3 colour(0);
      float covered = 0;
      int samples = 0;
      // A 200-pixel box in a 100-pixel square with margin 0.1 has scale 2.5, so 3 by 3 samples are
      // averaged; enlarging takes one.
      const int steps = std::max(1, static_cast<int>(std::ceil(scale)));
      for (int j = 0; j < steps; ++j)
        for (int i = 0; i < steps; ++i) {
          const int sx = static_cast<int>(std::floor(sx0 + (i + 0.5f) * scale / steps));
          const int sy = static_cast<int>(std::floor(sy0 + (j + 0.5f) * scale / steps));
          // Counted before the bounds test, so samples outside the layer act as transparent and
          // thin the alpha.
          ++samples;
          if (sx < 0 || sy < 0 || sx >= layer.width || sy >= layer.height) continue;
          const glm::vec4 p = layer.at(sx, sy);
          colour += glm::vec3(p) * p.w;
          covered += p.w;
        }
      if (covered > 0) out.set(x, y, glm::vec4(colour / covered, covered / samples));
    }
  return out;
}

}  // namespace zub::bake::pictures
