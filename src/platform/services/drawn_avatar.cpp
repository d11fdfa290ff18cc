// The local games service's picture of a player.
#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/texture.h"
#include "platform/services/games_service.h"

namespace zub {
namespace {

// Deep, saturated backgrounds that the light figure stands out on.
constexpr glm::vec3 kPalette[] = {{0.55f, 0.10f, 0.14f}, {0.12f, 0.32f, 0.58f}, {0.10f, 0.45f, 0.32f},
                                  {0.50f, 0.30f, 0.08f}, {0.36f, 0.16f, 0.52f}, {0.14f, 0.40f, 0.48f}};

// Coverage of a pixel by a shape, from its signed distance to the edge (negative inside). With
// width 1.5, a distance of -0.75 gives 1, 0 gives 0.5 and 0.75 gives 0.
float smooth_edge(float distance, float width) { return std::clamp(0.5f - distance / width, 0.0f, 1.0f); }

}  // namespace

std::shared_ptr<Texture> drawn_avatar(std::string_view name, int size) {
  std::uint32_t hash = 2166136261u;
  // An FNV-1a hash, so a name gets the same colour on every run; the cast keeps bytes above 127
  // from being sign-extended.
  for (char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  const glm::vec3 back = kPalette[hash % std::size(kPalette)];
  const glm::vec3 figure{0.93f, 0.91f, 0.88f};
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size) * size * 4);
  const float s = static_cast<float>(size), aa = 1.5f;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // Rows run from the bottom; positions are fractions of the picture.
      const glm::vec2 p{(x + 0.5f) / s, (y + 0.5f) / s};
      // Distances are fractions of the picture; multiplying by s turns them into pixels, so edges
      // are equally soft at any size.
      const float disc = smooth_edge((glm::length(p - glm::vec2(0.5f)) - 0.5f) * s, aa);
      const float head = smooth_edge((glm::length(p - glm::vec2(0.5f, 0.62f)) - 0.17f) * s, aa);
      // Dividing by the two radii turns the ellipse of the shoulders into a unit circle; its top
      // lies at 0.05 + 0.36 = 0.41, just under the head.
      const glm::vec2 q = (p - glm::vec2(0.5f, 0.05f)) / glm::vec2(0.34f, 0.36f);
      const float body = smooth_edge((glm::length(q) - 1) * s * 0.34f, aa);
      const float shade = 0.85f + 0.3f * p.y;  // lit from above
      glm::vec3 c = glm::mix(back * shade, figure, std::max(head, body));
      std::uint8_t* px = &pixels[(static_cast<std::size_t>(y) * size + x) * 4];
      for (int k = 0; k < 3; ++k) px[k] = static_cast<std::uint8_t>(std::clamp(c[k], 0.0f, 1.0f) * 255);
      // The disc goes into alpha alone, which also trims the shoulders to the circle.
      px[3] = static_cast<std::uint8_t>(disc * 255);
    }
  return Texture::from_rgba(size, size, pixels, false);
}

}  // namespace zub
