/*
 * Turns a uv triangle into texel space and walks its bounding box, testing texel centres against
 * the three edges and passing barycentric weights to a callback, beside a stateless hash for
 * grain.
 */
#include "uv_raster.h"

#include <algorithm>
#include <cmath>

namespace zub::bake {

void raster_uv(const Image& image, const glm::vec2 (&uv)[3], float margin,
               const std::function<void(int, int, glm::vec3)>& paint) {
  const glm::vec2 size(static_cast<float>(image.width), static_cast<float>(image.height));
  const glm::vec2 a = uv[0] * size, b = uv[1] * size, c = uv[2] * size;
  // Twice the signed area. The weights divide by it, so its sign cancels and either winding works;
  // a triangle of almost no area paints nothing.
  const float area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
  if (std::abs(area) < 1e-9f) return;
  const glm::vec2 low = glm::min(a, glm::min(b, c)) - margin, high = glm::max(a, glm::max(b, c)) + margin;
  // Clipped to the image, so uvs outside 0 to 1 are cut off, not wrapped round.
  const int x0 = std::max(0, static_cast<int>(std::floor(low.x))),
            x1 = std::min(image.width - 1, static_cast<int>(std::ceil(high.x)));
  const int y0 = std::max(0, static_cast<int>(std::floor(low.y))),
            y1 = std::min(image.height - 1, static_cast<int>(std::ceil(high.y)));
  // Edge lengths turn the margin in texels into a margin in barycentric terms.
  const float ea = glm::length(c - b), eb = glm::length(a - c), ec = glm::length(b - a);
  const float grow = margin * 1.0f;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      const glm::vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
      const float w0 = ((b.x - p.x) * (c.y - p.y) - (c.x - p.x) * (b.y - p.y)) / area;
      const float w1 = ((c.x - p.x) * (a.y - p.y) - (a.x - p.x) * (c.y - p.y)) / area;
      const float w2 = 1.0f - w0 - w1;
      // Distance outside each edge in texels: barycentric times twice the area over the edge length.
      const float d0 = w0 * std::abs(area) / std::max(ea, 1e-6f),
                  d1 = w1 * std::abs(area) / std::max(eb, 1e-6f),
                  d2 = w2 * std::abs(area) / std::max(ec, 1e-6f);
      if (d0 < -grow || d1 < -grow || d2 < -grow) continue;
      // In the margin a weight can be negative, so the weights are clamped and made to sum to 1
      // again: -0.1, 0.6, 0.5 becomes 0, 0.545, 0.455.
      paint(x, y,
            glm::clamp(glm::vec3(w0, w1, w2), 0.0f, 1.0f) /
                std::max(1e-6f,
                         glm::clamp(w0, 0.f, 1.f) + glm::clamp(w1, 0.f, 1.f) + glm::clamp(w2, 0.f, 1.f)));
    }
}

float texel_noise(int x, int y, int seed) {
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
               static_cast<uint32_t>(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  // The low 24 bits fit a float exactly, and both 0 and 1 can come out.
  return static_cast<float>(h & 0xffffff) / static_cast<float>(0xffffff);
}

}  // namespace zub::bake
