/*
 * Bakes several meshes into one list of vertices and triangles, each moved by its entry's
 * transform, then lets Mesh::finish() complete the result. Indices are shifted by the number of
 * vertices already written. Missing source attributes get defaults, so the output arrays stay one
 * per vertex; entries without a mesh are skipped.
 */
#include "platform/render/mesh_combine.h"

namespace zub {

std::shared_ptr<Mesh> combine_meshes(std::span<const CombineEntry> entries, bool one_submesh) {
  auto out = std::make_shared<Mesh>();
  out->name = "Combined Mesh";
  bool any_joint = false;
  for (const auto& e : entries) any_joint |= e.joint >= 0;
  for (const auto& e : entries) {
    if (!e.mesh) continue;
    const Mesh& m = *e.mesh;
    const auto base = std::uint32_t(out->positions.size());
    // The inverse transpose keeps normals at right angles to their surfaces under uneven scaling;
    // the transform must be invertible.
    const glm::mat3 normal_matrix = glm::transpose(glm::inverse(glm::mat3(e.transform)));
    const bool mirrored = glm::determinant(glm::mat3(e.transform)) < 0;
    for (std::size_t i = 0; i < m.positions.size(); ++i) {
      out->positions.push_back(glm::vec3(e.transform * glm::vec4(m.positions[i], 1)));
      out->normals.push_back(
          glm::normalize(normal_matrix * (i < m.normals.size() ? m.normals[i] : glm::vec3(0, 1, 0))));
      const glm::vec4 t = i < m.tangents.size() ? m.tangents[i] : glm::vec4(1, 0, 0, 1);
      out->tangents.push_back(
          glm::vec4(glm::normalize(glm::mat3(e.transform) * glm::vec3(t)), mirrored ? -t.w : t.w));
      out->uvs.push_back(i < m.uvs.size() ? m.uvs[i] : glm::vec2(0));
      // One entry with a joint gives every vertex joint data, so the arrays match the positions;
      // entries without one follow joint 0.
      if (any_joint) {
        out->joints.push_back(glm::u8vec4(std::uint8_t(std::max(e.joint, 0)), 0, 0, 0));
        out->weights.push_back({1, 0, 0, 0});
      }
    }
    for (std::size_t s = 0; s < m.submesh_count(); ++s) {
      const SubMesh sub = m.submesh(s);
      const auto first = std::uint32_t(out->indices.size());
      for (std::uint32_t i = sub.first; i + 3 <= sub.first + sub.count; i += 3) {
        // A mirroring transform turns fronts to backs unless two corners swap.
        const std::uint32_t a = m.indices[i], b = m.indices[i + 1], c = m.indices[i + 2];
        if (mirrored)
          out->indices.insert(out->indices.end(), {base + a, base + c, base + b});
        else
          out->indices.insert(out->indices.end(), {base + a, base + b, base + c});
      }
      // Without this range the submesh list stays empty, which submesh() reads as one range over
      // all indices.
      if (!one_submesh) out->submeshes.push_back({first, std::uint32_t(out->indices.size()) - first});
    }
  }
  out->finish();
  return out;
}

}  // namespace zub
