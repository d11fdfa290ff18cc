/*
 * Builds geometry bound to the athlete's vertices and turns it into a mesh. piece_from_faces picks
 * and triangulates source faces, storing a Bound for each vertex instead of a position. evaluate
 * later resolves those bounds against the athlete's positions, skin and shapes, so a caller may
 * change offsets or UVs in between.
 */
#include "piece.h"

#include <algorithm>
#include <map>

namespace zub::bake {

Piece piece_from_faces(const std::vector<SourceFace>& faces, const std::vector<glm::vec2>& source_uvs,
                       const std::function<int(const SourceFace&)>& slot_of,
                       const std::function<Bound(uint32_t vertex)>& bind) {
  Piece piece;
  std::map<std::pair<uint32_t, uint32_t>, uint32_t> made;
  // Returns the output index of a (vertex, uv) pair. The map takes the current vertex count before
  // the push, so a fresh pair's index is the slot it is about to fill; vertices, uvs and weld must
  // grow together.
  auto corner = [&](uint32_t vertex, uint32_t uv) {
    const auto [at, fresh] = made.try_emplace({vertex, uv}, static_cast<uint32_t>(piece.vertices.size()));
    if (fresh) {
      piece.vertices.push_back(bind(vertex));
      const glm::vec2 source = uv < source_uvs.size() ? source_uvs[uv] : glm::vec2(0.0f);
      piece.uvs.emplace_back(source.x, 1.0f - source.y);
      piece.weld.push_back(vertex);
    }
    return at->second;
  };
  for (const SourceFace& face : faces) {
    const int slot = slot_of(face);
    if (slot < 0) continue;
    if (piece.materials.size() <= static_cast<size_t>(slot))
      piece.materials.resize(static_cast<size_t>(slot) + 1);
    auto& out = piece.materials[static_cast<size_t>(slot)];
    // Fans out from corner 0: a quad gives 0, 1, 2 and 0, 2, 3, which keeps the winding.
    for (int c = 2; c < face.corners; ++c)
      for (int k : {0, c - 1, c}) out.push_back(corner(face.vertices[k], face.uvs[k]));
  }
  return piece;
}

namespace {

Influence merge_skin(const Athlete& athlete, const Bound& b) {
  // Summing by joint first keeps a joint shared by several refs from taking more than one of the
  // four places. Two refs at 0.5, one all on joint 3 and one split evenly between 3 and 4, give
  // 0.75 and 0.25.
  std::map<uint16_t, float> sum;
  for (size_t r = 0; r < 3; ++r)
    if (b.weights[static_cast<int>(r)] != 0.0f) {
      const Influence& in = athlete.rig.skin[b.refs[r]];
      for (size_t k = 0; k < 4; ++k) sum[in.joints[k]] += in.weights[k] * b.weights[static_cast<int>(r)];
    }
  std::vector<std::pair<float, uint16_t>> order;
  for (const auto& [joint, weight] : sum)
    if (weight > 0.0f) order.emplace_back(weight, joint);
  std::sort(order.rbegin(), order.rend());
  order.resize(std::min<size_t>(order.size(), 4));
  float total = 0.0f;
  for (const auto& entry : order) total += entry.first;
  Influence out;
  for (size_t k = 0; k < order.size(); ++k) {
    out.joints[k] = order[k].second;
    out.weights[k] = order[k].first / total;
  }
  // With no positive weight the vertex follows bone 1, which fold_rig makes the pelvis.
  if (order.empty()) out = {{1, 0, 0, 0}, {1.0f, 0.0f, 0.0f, 0.0f}};
  return out;
}

glm::vec3 place(const std::vector<glm::vec3>& values, const Bound& b) {
  return values[b.refs[0]] * b.weights.x + values[b.refs[1]] * b.weights.y + values[b.refs[2]] * b.weights.z;
}

}  // namespace

Mesh evaluate(const Athlete& athlete, const Piece& piece, bool skinned) {
  Mesh mesh;
  mesh.uvs = piece.uvs;
  mesh.materials = piece.materials;
  for (const Bound& b : piece.vertices) {
    mesh.positions.push_back(place(athlete.positions, b) + b.offset);
    if (skinned) mesh.skin.push_back(merge_skin(athlete, b));
  }
  mesh.normals = smooth_normals(mesh.positions, mesh.materials, piece.weld);
  for (const MorphTarget& shape : athlete.shapes) {
    MorphTarget target{shape.name, {}, {}};
    std::vector<glm::vec3> moved = mesh.positions;
    for (size_t v = 0; v < piece.vertices.size(); ++v) {
      // Targets hold displacements, so the bound's offset is left out here; it is already in the
      // base positions.
      target.positions.push_back(place(shape.positions, piece.vertices[v]));
      moved[v] += target.positions.back();
    }
    const std::vector<glm::vec3> normals = smooth_normals(moved, mesh.materials, piece.weld);
    for (size_t v = 0; v < normals.size(); ++v) target.normals.push_back(normals[v] - mesh.normals[v]);
    mesh.targets.push_back(std::move(target));
  }
  return mesh;
}

}  // namespace zub::bake
