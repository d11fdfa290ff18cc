/*
 * Gathers triangles into one mesh with an index list for each material slot, then mirrors a copy
 * for export. Boxes and cards are made of quads, while tubes lay out their own rings; both append
 * to the same vertex arrays. Separate quads never share vertices, so edges between them stay
 * sharp. A slot must lie below the count given to the constructor.
 */
#include "builder.h"

#include <cmath>
#include <utility>

namespace zub::bake::venues {

uint32_t Builder::vertex(glm::vec3 p, glm::vec3 n, glm::vec2 uv) {
  mesh_.positions.push_back(p);
  mesh_.normals.push_back(n);
  mesh_.uvs.push_back(uv);
  return static_cast<uint32_t>(mesh_.positions.size() - 1);
}

void Builder::quad(int slot, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, UvRect uv) {
  // Clockwise front faces: the normal is cross(b - a, c - a) in this space.
  const glm::vec3 n = glm::normalize(glm::cross(b - a, c - a));
  const uint32_t i = vertex(a, n, uv.min);
  vertex(b, n, {uv.max.x, uv.min.y});
  vertex(c, n, uv.max);
  vertex(d, n, {uv.min.x, uv.max.y});
  auto& list = mesh_.materials[static_cast<size_t>(slot)];
  list.insert(list.end(), {i, i + 1, i + 2, i, i + 2, i + 3});
}

// Each low coordinate must be below its high one: a swapped pair turns faces inwards, and an equal
// pair leaves quads without a normal.
void Builder::box(int slot, glm::vec3 l, glm::vec3 h, UvRect uv, bool open_bottom) {
  quad(slot, {l.x, h.y, l.z}, {l.x, h.y, h.z}, {h.x, h.y, h.z}, {h.x, h.y, l.z}, uv);  // top
  quad(slot, {l.x, h.y, l.z}, {h.x, h.y, l.z}, {h.x, l.y, l.z}, {l.x, l.y, l.z}, uv);  // -z
  quad(slot, {h.x, h.y, h.z}, {l.x, h.y, h.z}, {l.x, l.y, h.z}, {h.x, l.y, h.z}, uv);  // +z
  quad(slot, {l.x, h.y, h.z}, {l.x, h.y, l.z}, {l.x, l.y, l.z}, {l.x, l.y, h.z}, uv);  // -x
  quad(slot, {h.x, h.y, l.z}, {h.x, h.y, h.z}, {h.x, l.y, h.z}, {h.x, l.y, l.z}, uv);  // +x
  if (!open_bottom) quad(slot, {l.x, l.y, h.z}, {l.x, l.y, l.z}, {h.x, l.y, l.z}, {h.x, l.y, h.z}, uv);
}

void Builder::tube(int slot, glm::vec3 a, glm::vec3 b, float r, int segments, UvRect uv, bool caps) {
  const glm::vec3 axis = glm::normalize(b - a);
  // A near-vertical bar is crossed with x, as the product with y would shrink towards zero. a and
  // b must differ.
  const glm::vec3 side = glm::normalize(std::abs(axis.y) < 0.9f ? glm::cross(axis, glm::vec3(0, 1, 0))
                                                                : glm::cross(axis, glm::vec3(1, 0, 0)));
  const glm::vec3 up = glm::cross(side, axis);
  auto& list = mesh_.materials[static_cast<size_t>(slot)];
  const uint32_t first = static_cast<uint32_t>(mesh_.positions.size());
  // The extra step repeats the first position so that u can run to its end: 8 segments make 9
  // pairs, with even offsets at a and odd ones at b.
  for (int s = 0; s <= segments; ++s) {
    const float t = static_cast<float>(s) / static_cast<float>(segments);
    const float angle = t * 6.2831853f;
    const glm::vec3 n = side * std::cos(angle) + up * std::sin(angle);
    const float u = glm::mix(uv.min.x, uv.max.x, t);
    vertex(a + n * r, n, {u, uv.min.y});
    vertex(b + n * r, n, {u, uv.max.y});
  }
  for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
    const uint32_t i = first + s * 2;
    // Clockwise as seen from outside.
    list.insert(list.end(), {i, i + 1, i + 2, i + 1, i + 3, i + 2});
  }
  if (!caps) return;
  for (int end = 0; end < 2; ++end) {
    const glm::vec3 centre = end ? b : a, n = end ? axis : -axis;
    // Caps need their own vertices, as their normals run along the axis and not outwards from it.
    const uint32_t c = vertex(centre, n, (uv.min + uv.max) * 0.5f);
    const uint32_t ring = static_cast<uint32_t>(mesh_.positions.size());
    for (int s = 0; s < segments; ++s) {
      const float angle = static_cast<float>(s) / static_cast<float>(segments) * 6.2831853f;
      vertex(centre + (side * std::cos(angle) + up * std::sin(angle)) * r, n, (uv.min + uv.max) * 0.5f);
    }
    for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
      const uint32_t p = ring + s, q = ring + (s + 1) % static_cast<uint32_t>(segments);
      // The two ends face opposite ways, so they need opposite windings.
      if (end)
        list.insert(list.end(), {c, q, p});
      else
        list.insert(list.end(), {c, p, q});
    }
  }
}

void Builder::card(int slot, glm::vec3 foot, glm::vec3 facing, glm::vec2 size, UvRect uv) {
  // Height is dropped so the card stays upright; facing needs some horizontal part to normalise.
  const glm::vec3 f = glm::normalize(glm::vec3(facing.x, 0, facing.z));
  // The viewer looks along -f; their right in a left-handed space is cross(up, -f).
  const glm::vec3 right = glm::cross(glm::vec3(0, 1, 0), -f) * (size.x * 0.5f);
  const glm::vec3 top(0, size.y, 0);
  quad(slot, foot - right + top, foot + right + top, foot + right, foot - right, uv);
}

Mesh Builder::finish() const {
  // Works on a copy, so the builder can still be added to and finished again.
  Mesh out = mesh_;
  for (auto& p : out.positions) p.x = -p.x;
  for (auto& n : out.normals) n.x = -n.x;
  // Mirroring turns the winding round: swap two corners, as the game's reader does on the way back.
  for (auto& list : out.materials)
    for (size_t t = 0; t + 2 < list.size(); t += 3) std::swap(list[t + 1], list[t + 2]);
  // Tangents come last, so that they are worked out from the mirrored positions and the new
  // winding.
  out.tangents = uv_tangents(out);
  return out;
}

}  // namespace zub::bake::venues
