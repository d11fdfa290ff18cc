/*
 * Paints the theme's sprites pixel by pixel from coverage functions. Each public function paints
 * its sprite on the first call, keeps it in a static and hands the same one to every caller, so
 * tint and corner scale belong on the Image, not on the shared sprite.
 */
#include "scenes/theme/shapes.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace zub::theme::shape {
namespace {

// A white sprite whose alpha is coverage(x, y) at each pixel centre.
std::shared_ptr<Sprite> paint(int w, int h, glm::vec4 border,
                              const std::function<float(float, float)>& coverage) {
  // The loop writes only the alpha byte; red, green and blue stay 255.
  std::vector<std::uint8_t> px(static_cast<std::size_t>(w) * h * 4, 255);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      px[(static_cast<std::size_t>(y) * w + x) * 4 + 3] =
          static_cast<std::uint8_t>(std::clamp(coverage(x + 0.5f, y + 0.5f), 0.0f, 1.0f) * 255 + 0.5f);
  auto sprite = Sprite::whole(Texture::from_rgba(w, h, px, false));
  sprite->border = border;
  return sprite;
}

// Signed distance from a rounded box of the sprite's size; negative inside.
float rounded_distance(float x, float y, float size, float r) {
  // The distance is taken from the nearest point of the box shrunk by r. Within that core it would
  // be 0, so the distance to the nearest side is used instead: the middle of a 64 box gives -32.
  const float cx = std::clamp(x, r, size - r), cy = std::clamp(y, r, size - r);
  const float d = std::hypot(x - cx, y - cy);
  const bool inside_core = x >= r && x <= size - r && y >= r && y <= size - r;
  if (inside_core) return -std::min({x, y, size - x, size - y});
  return d - r;
}

constexpr int box = 64;

}  // namespace

std::shared_ptr<Sprite> rounded() {
  // The border of 26 takes in the whole 24 pixel corner, leaving 64 - 52 = 12 pixels to stretch.
  static auto s = paint(box, box, glm::vec4(corner_pixels + 2),
                        [](float x, float y) { return 0.5f - rounded_distance(x, y, box, corner_pixels); });
  return s;
}

std::shared_ptr<Sprite> outline() {
  static auto s = paint(box, box, glm::vec4(corner_pixels + 2), [](float x, float y) {
    const float d = rounded_distance(x, y, box, corner_pixels);
    // The first term fades at the outer edge, the second at the inner: each is 0.5 at d = 0 and d
    // = -3.
    return std::min(0.5f - d, d + 3.5f);
  });
  return s;
}

std::shared_ptr<Sprite> disc() {
  static auto s =
      paint(256, 256, glm::vec4(0), [](float x, float y) { return 128.5f - std::hypot(x - 128, y - 128); });
  return s;
}

std::shared_ptr<Sprite> ring() {
  static auto s = paint(256, 256, glm::vec4(0), [](float x, float y) {
    const float d = std::hypot(x - 128, y - 128);
    return std::min(128.5f - d, d - 123.5f);
  });
  return s;
}

std::shared_ptr<Sprite> glow() {
  static auto s = paint(128, 128, glm::vec4(0), [](float x, float y) {
    const float r = std::hypot(x - 64, y - 64) / 64;
    const float t = std::clamp(1 - r, 0.0f, 1.0f);
    // Eases both ends, so the light has no visible rim: 0 at the edge, 0.5 halfway, 1 in the
    // middle.
    return t * t * (3 - 2 * t);
  });
  return s;
}

std::shared_ptr<Sprite> fade_up() {
  static auto s = paint(4, 128, glm::vec4(0), [](float, float y) {
    const float t = 1 - y / 128;
    return t * t;
  });
  return s;
}

}  // namespace zub::theme::shape
