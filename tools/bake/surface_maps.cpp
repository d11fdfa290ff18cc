/*
 * Bakes texture maps by walking a mesh's triangles in UV space and blending vertex data with the
 * weights given for each texel. The normal map needs two passes in order: the full mesh first
 * fills a grid of normals, then the reduced mesh turns each one into its own tangent frame and
 * tilts it by the fine shading of the paint. The specular map takes one pass and picks between two
 * strengths by the height of the surface point.
 */
#include "surface_maps.h"

#include <algorithm>
#include <cmath>

#include "uv_raster.h"

namespace zub::bake {
namespace {

// Fine shading of a painted skin: its luminance less a blurred copy, so broad tones do not tilt the surface.
std::vector<float> detail_height(const Image& skin, int size) {
  // Scaling to the output size first lets heights and map texels share the same coordinates.
  const Image scaled = skin.resized(size, size);
  std::vector<float> h(static_cast<size_t>(size * size)), blurred(h.size()), row(h.size());
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const glm::vec4 c = scaled.at(x, y);
      h[static_cast<size_t>(y * size + x)] = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
    }
  // At size 1024 the radius is 10, a window of 21 texels. Below size 96 it is 0, the blur equals
  // its source and the relief vanishes.
  const int r = size / 96;
  // The box blur is split into a pass along rows and one along columns, which gives the same mean
  // as a square window for far fewer reads. Clamping repeats the border texels, so the divisor
  // stays constant.
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      float sum = 0.0f;
      for (int k = -r; k <= r; ++k) sum += h[static_cast<size_t>(y * size + std::clamp(x + k, 0, size - 1))];
      row[static_cast<size_t>(y * size + x)] = sum / static_cast<float>(2 * r + 1);
    }
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      float sum = 0.0f;
      for (int k = -r; k <= r; ++k)
        sum += row[static_cast<size_t>(std::clamp(y + k, 0, size - 1) * size + x)];
      blurred[static_cast<size_t>(y * size + x)] = sum / static_cast<float>(2 * r + 1);
    }
  for (size_t i = 0; i < h.size(); ++i) h[i] -= blurred[i];
  return h;
}

}  // namespace

Image bake_normal_map(const Mesh& full, const Mesh& low, const Image& skin, float relief, int size) {
  // The full body's normal at each texel: both meshes share the UV layout, so a texel is one point of the
  // skin.
  std::vector<glm::vec3> high(static_cast<size_t>(size * size), glm::vec3(0.0f));
  // This colour encodes the normal (0, 0, 1), so texels that no triangle reaches stay flat.
  Image canvas(size, size, glm::vec4(0.5f, 0.5f, 1.0f, 1.0f));
  const auto& full_tris = full.materials[0];
  for (size_t i = 0; i < full_tris.size(); i += 3) {
    const uint32_t v[3] = {full_tris[i], full_tris[i + 1], full_tris[i + 2]};
    const glm::vec2 uv[3] = {full.uvs[v[0]], full.uvs[v[1]], full.uvs[v[2]]};
    raster_uv(canvas, uv, 1.5f, [&](int x, int y, glm::vec3 w) {
      high[static_cast<size_t>(y * size + x)] =
          full.normals[v[0]] * w.x + full.normals[v[1]] * w.y + full.normals[v[2]] * w.z;
    });
  }
  const std::vector<float> height = detail_height(skin, size);
  auto h = [&](int x, int y) {
    return height[static_cast<size_t>(std::clamp(y, 0, size - 1) * size + std::clamp(x, 0, size - 1))];
  };
  const auto& low_tris = low.materials[0];
  for (size_t i = 0; i < low_tris.size(); i += 3) {
    const uint32_t v[3] = {low_tris[i], low_tris[i + 1], low_tris[i + 2]};
    const glm::vec2 uv[3] = {low.uvs[v[0]], low.uvs[v[1]], low.uvs[v[2]]};
    raster_uv(canvas, uv, 1.5f, [&](int x, int y, glm::vec3 w) {
      const glm::vec3 target = high[static_cast<size_t>(y * size + x)];
      // An exact zero marks a texel the full mesh did not cover; there is no normal to transfer,
      // so it keeps the flat colour.
      if (target == glm::vec3(0.0f)) return;
      const glm::vec3 n =
          glm::normalize(low.normals[v[0]] * w.x + low.normals[v[1]] * w.y + low.normals[v[2]] * w.z);
      const glm::vec4 t4 = low.tangents[v[0]] * w.x + low.tangents[v[1]] * w.y + low.tangents[v[2]] * w.z;
      // Blending between corners leaves the tangent slightly off square to the normal, so its part
      // along the normal is removed before it is used as an axis.
      const glm::vec3 t = glm::normalize(glm::vec3(t4) - n * glm::dot(n, glm::vec3(t4)));
      // The sign of w tells mirrored UVs from plain ones and flips the third axis to suit.
      const glm::vec3 up = glm::cross(n, t) * (t4.w < 0.0f ? -1.0f : 1.0f);
      // The dot products are the target's coordinates in the low mesh's frame. With relief 0.5 the
      // paint's factor below is 3, so a right neighbour 0.1 brighter than the left one shifts x by
      // -0.3.
      glm::vec3 local(glm::dot(target, t), glm::dot(target, up), glm::dot(target, n));
      // Darker paint reads as a dip: tilt away from the rise, across (+u) and up the image (-v).
      local += glm::vec3(-(h(x + 1, y) - h(x - 1, y)), h(x, y - 1) - h(x, y + 1), 0.0f) * (relief * 6.0f);
      local = glm::normalize(local);
      canvas.set(x, y, glm::vec4(local * 0.5f + 0.5f, 1.0f));
    });
  }
  return canvas;
}

Image paint_specular(const Mesh& full, const std::vector<bool>& covered, float waist, float hem, float skin,
                     float cloth, int size) {
  Image out(size, size, glm::vec4(skin, skin, skin, 1.0f));
  const auto& tris = full.materials[0];
  for (size_t i = 0; i < tris.size(); i += 3) {
    const uint32_t v[3] = {tris[i], tris[i + 1], tris[i + 2]};
    // A triangle is skipped only when none of its corners is covered. The height test on each
    // texel then cuts the edge, so the border follows waist and hem instead of the triangles'
    // outlines.
    if (!covered[v[0]] && !covered[v[1]] && !covered[v[2]]) continue;
    const glm::vec2 uv[3] = {full.uvs[v[0]], full.uvs[v[1]], full.uvs[v[2]]};
    raster_uv(out, uv, 1.5f, [&](int x, int y, glm::vec3 w) {
      const float py =
          full.positions[v[0]].y * w.x + full.positions[v[1]].y * w.y + full.positions[v[2]].y * w.z;
      if (py <= waist && py >= hem) out.set(x, y, glm::vec4(cloth, cloth, cloth, 1.0f));
    });
  }
  return out;
}

}  // namespace zub::bake
