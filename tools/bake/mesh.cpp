/*
 * Joins, trims and shades triangle meshes whose vertices lie in parallel arrays, with each
 * material slot holding indices into them. Joining shifts the indices of the added mesh and
 * trimming renumbers them, and both must treat every per-vertex array alike, blend shapes
 * included, or the arrays fall out of step. The two free functions change nothing and return new
 * arrays. Tangents are built from the mesh's normals, so the normals have to be filled in first.
 */
#include "mesh.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace zub::bake {

size_t Mesh::triangle_count() const {
  size_t indices = 0;
  for (const auto& slot : materials) indices += slot.size();
  return indices / 3;
}

void Mesh::append(const Mesh& other, size_t first_slot) {
  // Taken before the arrays grow: with 100 vertices already here, index 5 of `other` becomes 105.
  const auto base = static_cast<uint32_t>(positions.size());
  positions.insert(positions.end(), other.positions.begin(), other.positions.end());
  normals.insert(normals.end(), other.normals.begin(), other.normals.end());
  tangents.insert(tangents.end(), other.tangents.begin(), other.tangents.end());
  uvs.insert(uvs.end(), other.uvs.begin(), other.uvs.end());
  skin.insert(skin.end(), other.skin.begin(), other.skin.end());
  // This mesh's own list of blend shapes decides which exist afterwards. Shapes are matched by
  // name; one that `other` lacks gets zero offsets, so it still has an entry per vertex, and one
  // that only `other` has is not added.
  for (auto& target : targets) {
    const MorphTarget* match = nullptr;
    for (const auto& t : other.targets)
      if (t.name == target.name) match = &t;
    for (size_t i = 0; i < other.positions.size(); ++i) {
      target.positions.push_back(match ? match->positions[i] : glm::vec3(0.0f));
      target.normals.push_back(match ? match->normals[i] : glm::vec3(0.0f));
    }
  }
  // Slots are added but never removed. With two slots here and one in `other`, first_slot 2 makes
  // a third, while first_slot 0 merges into the first.
  if (materials.size() < first_slot + other.materials.size())
    materials.resize(first_slot + other.materials.size());
  for (size_t s = 0; s < other.materials.size(); ++s)
    for (uint32_t index : other.materials[s]) materials[first_slot + s].push_back(base + index);
}

void Mesh::compact() {
  // UINT32_MAX marks a vertex no triangle has reached. New numbers follow first use, so a slot of
  // 7, 2, 7 becomes 0, 1, 0.
  std::vector<uint32_t> remap(positions.size(), UINT32_MAX);
  uint32_t next = 0;
  for (auto& slot : materials)
    for (auto& index : slot) {
      if (remap[index] == UINT32_MAX) remap[index] = next++;
      index = remap[index];
    }
  auto shrink = [&](auto& values) {
    // An optional array that is empty, such as the tangents or the skin, stays empty; it has no
    // entries to pick from.
    if (values.empty()) return;
    std::remove_reference_t<decltype(values)> kept(next);
    for (size_t i = 0; i < remap.size(); ++i)
      if (remap[i] != UINT32_MAX) kept[remap[i]] = values[i];
    values = std::move(kept);
  };
  shrink(positions);
  shrink(normals);
  shrink(tangents);
  shrink(uvs);
  shrink(skin);
  for (auto& target : targets) {
    shrink(target.positions);
    shrink(target.normals);
  }
}

std::vector<glm::vec4> uv_tangents(const Mesh& mesh) {
  std::vector<glm::vec3> along_u(mesh.positions.size(), glm::vec3(0.0f)),
      along_v(mesh.positions.size(), glm::vec3(0.0f));
  for (const auto& slot : mesh.materials)
    for (size_t i = 0; i + 2 < slot.size(); i += 3) {
      const uint32_t a = slot[i], b = slot[i + 1], c = slot[i + 2];
      const glm::vec3 e1 = mesh.positions[b] - mesh.positions[a], e2 = mesh.positions[c] - mesh.positions[a];
      const glm::vec2 d1 = mesh.uvs[b] - mesh.uvs[a], d2 = mesh.uvs[c] - mesh.uvs[a];
      const float det = d1.x * d2.y - d2.x * d1.y;
      // A triangle with no area in the texture gives no direction for u or v, and dividing by its
      // determinant would blow up.
      if (std::abs(det) < 1e-12f) continue;
      // Solves e1 = du * d1.x + dv * d1.y and the same for e2: how the position moves per unit of
      // u and of v.
      const glm::vec3 du = (e1 * d2.y - e2 * d1.y) / det, dv = (e2 * d1.x - e1 * d2.x) / det;
      for (uint32_t v : {a, b, c}) {
        along_u[v] += du;
        along_v[v] += dv;
      }
    }
  std::vector<glm::vec4> out(mesh.positions.size());
  for (size_t v = 0; v < out.size(); ++v) {
    const glm::vec3 n = mesh.normals[v];
    glm::vec3 t = along_u[v] - n * glm::dot(n, along_u[v]);
    // Without a usable u direction, any vector square to the normal will do. The axis crossed with
    // it is switched when the normal is nearly vertical, where the cross product would vanish.
    if (glm::length(t) < 1e-9f)
      t = glm::cross(n, std::abs(n.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0));
    t = glm::normalize(t);
    // Image rows grow with v, so "up the image" is -v.
    const float w = glm::dot(glm::cross(n, t), -along_v[v]) < 0.0f ? -1.0f : 1.0f;
    out[v] = glm::vec4(t, w);
  }
  return out;
}

std::vector<glm::vec3> smooth_normals(const std::vector<glm::vec3>& positions,
                                      const std::vector<std::vector<uint32_t>>& materials,
                                      const std::vector<uint32_t>& weld) {
  // Weld values serve as indices into the sums, so there must be one for each vertex; an empty
  // list makes each vertex its own key.
  const size_t keys = weld.empty() ? positions.size() : *std::max_element(weld.begin(), weld.end()) + 1;
  auto key = [&](uint32_t v) { return weld.empty() ? v : weld[v]; };
  std::vector<glm::vec3> sum(keys, glm::vec3(0.0f));
  for (const auto& slot : materials)
    for (size_t i = 0; i + 2 < slot.size(); i += 3) {
      const glm::vec3 a = positions[slot[i]], b = positions[slot[i + 1]], c = positions[slot[i + 2]];
      const glm::vec3 n = glm::cross(b - a, c - a);  // area-weighted
      for (size_t k = 0; k < 3; ++k) sum[key(slot[i + k])] += n;
    }
  std::vector<glm::vec3> normals(positions.size());
  for (size_t v = 0; v < positions.size(); ++v) {
    const glm::vec3 n = sum[key(static_cast<uint32_t>(v))];
    const float length = glm::length(n);
    // A vertex without triangles, or whose triangles cancel out, gets an upward normal instead of
    // a division by zero.
    normals[v] = length > 1e-12f ? n / length : glm::vec3(0.0f, 1.0f, 0.0f);
  }
  return normals;
}

}  // namespace zub::bake
