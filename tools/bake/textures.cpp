/*
 * Computes textures texel by texel. Cloth on the body is placed by the surface point under each
 * texel, found by blending the triangle's corner positions, so its limits are given in metres and
 * hold across UV seams. The hair and the separate shorts need no mesh and work from pixel values
 * and image coordinates alone. Cloth colours are multiplied by a little texel noise as grain.
 */
#include "textures.h"

#include <algorithm>
#include <cmath>

#include "shorts.h"
#include "uv_raster.h"

namespace zub::bake {

Image paint_skin(const Image& skin, const Mesh& body, const std::vector<bool>& covered, float waist,
                 float hem, glm::vec3 colour, int size) {
  Image out = skin.resized(size, size);
  const std::vector<uint32_t>& tris = body.materials[0];
  for (size_t i = 0; i < tris.size(); i += 3) {
    const uint32_t v[3] = {tris[i], tris[i + 1], tris[i + 2]};
    // One covered corner is enough to keep a triangle; the height test inside then trims it texel
    // by texel.
    if (!covered[v[0]] && !covered[v[1]] && !covered[v[2]]) continue;
    const glm::vec2 uv[3] = {body.uvs[v[0]], body.uvs[v[1]], body.uvs[v[2]]};
    raster_uv(out, uv, 1.5f, [&](int x, int y, glm::vec3 w) {
      const glm::vec3 p =
          body.positions[v[0]] * w.x + body.positions[v[1]] * w.y + body.positions[v[2]] * w.z;
      if (p.y > waist || p.y < hem) return;
      // Knit grain, a band at the waist and a darker edge at the hem.
      const float grain = 0.94f + 0.06f * texel_noise(x, y / 2, 7);
      const float band = p.y > waist - 0.03f ? 1.8f : 1.0f;
      const float edge = p.y < hem + 0.008f ? 0.7f : 1.0f;
      const glm::vec3 skin_tone = glm::vec3(out.at(x, y));
      // The skin's mean brightness from 0 to 1 maps to a factor from 0.85 to 1.15, with 0.5
      // leaving the cloth unchanged.
      const float fold =
          0.85f + 0.3f * (skin_tone.r + skin_tone.g + skin_tone.b) / 3.0f;  // keeps the painted creases
      // The waistband's factor of 1.8 can push a channel past 1, as 0.7 * 1.8 = 1.26 does, hence
      // the cap.
      out.set(x, y, glm::vec4(glm::min(glm::vec3(1.0f), colour * grain * band * edge * fold), 1.0f));
    });
  }
  return out;
}

Image paint_shirt(const Mesh& body, float waist, float collar, float sleeve, glm::vec3 colour, int size) {
  // Clear texels still carry the shirt's colour, so filtering across the edge does not blend in a
  // dark fringe.
  Image out(size, size, glm::vec4(colour, 0.0f));
  const glm::vec3 band_colour(0.62f, 0.07f, 0.07f);
  // The band is 5 cm high: a collar at 1.45 m puts it between 1.21 m and 1.26 m.
  const float band_low = collar - 0.24f, band_high = collar - 0.19f;  // across the chest
  const std::vector<uint32_t>& tris = body.materials[0];
  for (size_t i = 0; i < tris.size(); i += 3) {
    const uint32_t v[3] = {tris[i], tris[i + 1], tris[i + 2]};
    const glm::vec2 uv[3] = {body.uvs[v[0]], body.uvs[v[1]], body.uvs[v[2]]};
    raster_uv(out, uv, 1.5f, [&](int x, int y, glm::vec3 w) {
      const glm::vec3 p =
          body.positions[v[0]] * w.x + body.positions[v[1]] * w.y + body.positions[v[2]] * w.z;
      // Taking the absolute x applies the sleeve limit to both arms alike.
      if (p.y < waist || p.y > collar || std::abs(p.x) > sleeve) return;
      const float grain = 0.93f + 0.07f * texel_noise(x, y, 11);
      const bool band = p.y > band_low && p.y < band_high;
      out.set(x, y, glm::vec4((band ? band_colour : colour) * grain, 1.0f));
    });
  }
  return out;
}

void tone(Image& image, glm::vec3 factor) {
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      const glm::vec4 c = image.at(x, y);
      image.set(x, y, glm::vec4(glm::vec3(c) * factor, c.a));
    }
}

Image grey_hair(const Image& hair) {
  Image out = hair;
  double sum = 0.0, weight = 0.0;
  for (int y = 0; y < hair.height; ++y)
    for (int x = 0; x < hair.width; ++x) {
      const glm::vec4 c = hair.at(x, y);
      // Weighting by alpha keeps the clear background from pulling the mean away from that of the
      // strands.
      sum += (0.299 * c.r + 0.587 * c.g + 0.114 * c.b) * c.a;
      weight += c.a;
    }
  // A fully clear image has no weight to divide by, so a middle grey stands in.
  const float mean = weight > 0.0 ? static_cast<float>(sum / weight) : 0.5f;
  // Spread the strands' contrast around a light grey, so the tint sets the colour and the texture the
  // strands.
  for (int y = 0; y < hair.height; ++y)
    for (int x = 0; x < hair.width; ++x) {
      const glm::vec4 c = hair.at(x, y);
      const float l = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
      // A strand 0.1 brighter than the mean becomes 0.78 + 0.16 = 0.94. White is reached about
      // 0.14 above the mean, and the floor of 0.25 about 0.33 below it.
      const float grey = std::clamp(0.78f + (l - mean) * 1.6f, 0.25f, 1.0f);
      // Denser cut-out: thin strands at half alpha would otherwise drop out and leave a net.
      out.set(x, y, glm::vec4(grey, grey, grey, std::min(1.0f, c.a * 1.6f)));
    }
  return out;
}

Image paint_shorts(glm::vec3 colour, glm::vec3 trim) {
  Image image(256, 256, glm::vec4(colour, 1.0f));
  for (int y = 0; y < image.height; ++y) {
    // The half texel samples at the centre, so v runs from 0.5 / 256 to 255.5 / 256 and never
    // touches 0 or 1.
    const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(image.height);
    for (int x = 0; x < image.width; ++x) {
      const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(image.width);
      const bool band = v < kWaistbandV;
      // At 256 rows this takes in rows 238 to 255.
      const bool hem = v > 0.93f;
      // A stripe down each side, where the front and back halves meet.
      const float side = std::min({std::abs(u), std::abs(u - 0.5f), std::abs(u - 1.0f)});
      const bool stripe = side < 0.018f && v > kWaistbandV;
      const float sheen = 0.92f + 0.08f * texel_noise(x, y, 3);
      const glm::vec3 c = band || hem || stripe ? trim : colour;
      image.set(x, y, glm::vec4(c * sheen, 1.0f));
    }
  }
  return image;
}

}  // namespace zub::bake
