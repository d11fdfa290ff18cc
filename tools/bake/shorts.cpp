#include "shorts.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "simplify.h"

namespace zub::bake {

ShortsHeights shorts_heights(const Athlete& athlete, const ShortsCut& cut) {
  const Rig& rig = athlete.rig;
  const float hip = 0.5f * (rig.bones[static_cast<size_t>(rig.find("Bip001 L Thigh"))].position.y +
                            rig.bones[static_cast<size_t>(rig.find("Bip001 R Thigh"))].position.y);
  const float knee = 0.5f * (rig.bones[static_cast<size_t>(rig.find("Bip001 L Calf"))].position.y +
                             rig.bones[static_cast<size_t>(rig.find("Bip001 R Calf"))].position.y);
  return {hip + cut.waist, hip - cut.leg * (hip - knee), hip - 0.09f};
}

void select_shapes(Mesh& mesh, const std::vector<std::string>& names) {
  std::vector<MorphTarget> kept;
  for (const std::string& name : names)
    for (const MorphTarget& t : mesh.targets)
      if (t.name == name) kept.push_back(t);
  mesh.targets = std::move(kept);
}

namespace {

float smoothstep(float edge0, float edge1, float x) {
  const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

using Edge = std::pair<uint32_t, uint32_t>;

// Edges used by one triangle only, in the direction that triangle runs them.
std::vector<Edge> border_edges(const std::vector<uint32_t>& tris) {
  std::map<Edge, int> count;
  for (size_t i = 0; i < tris.size(); i += 3)
    for (int k = 0; k < 3; ++k) {
      uint32_t a = tris[i + static_cast<size_t>(k)], b = tris[i + static_cast<size_t>((k + 1) % 3)];
      ++count[{std::min(a, b), std::max(a, b)}];
    }
  std::vector<Edge> out;
  for (size_t i = 0; i < tris.size(); i += 3)
    for (int k = 0; k < 3; ++k) {
      uint32_t a = tris[i + static_cast<size_t>(k)], b = tris[i + static_cast<size_t>((k + 1) % 3)];
      if (count[{std::min(a, b), std::max(a, b)}] == 1) out.emplace_back(a, b);
    }
  return out;
}

// Open edges of a shell whose front and back halves meet along split seams: an edge that another triangle
// also runs at the same positions is a seam, not an edge of the cloth.
std::vector<Edge> open_edges(const std::vector<uint32_t>& tris, const std::vector<glm::vec3>& positions) {
  auto key = [&](uint32_t v) {
    const glm::ivec3 q(glm::round(positions[v] * 20000.0f));
    return std::tuple(q.x, q.y, q.z);
  };
  std::map<std::pair<std::tuple<int, int, int>, std::tuple<int, int, int>>, int> count;
  const std::vector<Edge> borders = border_edges(tris);
  for (const auto& [a, b] : borders) ++count[std::minmax(key(a), key(b))];
  std::vector<Edge> out;
  for (const auto& e : borders)
    if (count[std::minmax(key(e.first), key(e.second))] == 1) out.push_back(e);
  return out;
}

}  // namespace

Mesh build_shorts(const Athlete& athlete, const HumanSource& human, const ShortsCut& cut,
                  const std::vector<std::string>& shapes, size_t triangles) {
  const ShortsHeights h = shorts_heights(athlete, cut);
  const auto& p = athlete.positions;
  // Faces of the tights between the waist and the hem; slot 0 faces forward, slot 1 backward.
  Piece piece = piece_from_faces(
      human.faces, human.uvs,
      [&](const SourceFace& f) {
        if (f.material != 1) return -1;
        float y = 0.0f;
        for (int c = 0; c < f.corners; ++c) y += p[f.vertices[c]].y;
        y /= static_cast<float>(f.corners);
        if (y > h.waist || y < h.hem) return -1;
        const glm::vec3 n =
            glm::cross(p[f.vertices[1]] - p[f.vertices[0]], p[f.vertices[2]] - p[f.vertices[0]]);
        return n.z >= 0.0f ? 0 : 1;
      },
      [](uint32_t v) {
        return Bound{{v, v, v}, {1.0f, 0.0f, 0.0f}, glm::vec3(0.0f)};
      });
  piece.materials.resize(2);
  // The two halves get their own vertices, so that each carries its own UVs.
  std::vector<int> half(piece.vertices.size(), -1);
  std::map<uint32_t, uint32_t> copy;
  for (int s = 0; s < 2; ++s)
    for (uint32_t& index : piece.materials[static_cast<size_t>(s)]) {
      if (half[index] == -1 || half[index] == s) {
        half[index] = s;
        continue;
      }
      auto [at, fresh] = copy.try_emplace(index, static_cast<uint32_t>(piece.vertices.size()));
      if (fresh) {
        piece.vertices.push_back(piece.vertices[index]);
        piece.uvs.push_back(piece.uvs[index]);
        piece.weld.push_back(piece.weld[index]);
        half.push_back(s);
      }
      index = at->second;
    }
  std::vector<uint32_t> shell = piece.materials[0];
  shell.insert(shell.end(), piece.materials[1].begin(), piece.materials[1].end());
  const Piece whole{piece.vertices, piece.uvs, piece.weld, {shell}};
  const Mesh rest = evaluate(athlete, whole, true);

  // Snap the cloth's open edges onto the waist and hem lines, by source vertex so both halves move alike.
  std::map<uint32_t, float> snap;
  for (const auto& [a, b] : open_edges(shell, rest.positions))
    for (uint32_t v : {a, b}) snap[piece.weld[v]] = rest.positions[v].y > h.crotch ? h.waist : h.hem;
  const float width = 0.25f;  // half width of the hips for the planar UVs, metres
  for (size_t v = 0; v < piece.vertices.size(); ++v) {
    glm::vec3& offset = piece.vertices[v].offset;
    const auto snapped = snap.find(piece.weld[v]);
    if (snapped != snap.end()) offset.y = snapped->second - rest.positions[v].y;
    const float y = rest.positions[v].y + offset.y;
    const glm::vec3 n = rest.normals[v];
    // Loose below the crotch and more so toward the hem; a thicker band at the waist.
    // The flare stays off the inner thigh, so that the legs do not close into a skirt.
    const float inner = std::max(0.0f, -n.x * (rest.positions[v].x > 0.0f ? 1.0f : -1.0f));
    const float flare = cut.flare * smoothstep(h.crotch, h.hem, y) * (1.0f - 0.85f * inner);
    const float out = 0.004f + flare + (y > h.waist - 0.035f ? 0.003f : 0.0f);
    offset += glm::normalize(glm::vec3(n.x, 0.25f * n.y, n.z)) * out;
    const float x = std::clamp(rest.positions[v].x / width, -1.0f, 1.0f);
    const float down = std::clamp((h.waist - y) / (h.waist - h.hem), 0.0f, 1.0f);
    piece.uvs[v] = {half[v] == 1 ? 0.75f - 0.25f * x : 0.25f + 0.25f * x, down};
  }

  Mesh outer = evaluate(athlete, {piece.vertices, piece.uvs, piece.weld, {shell}}, true);
  simplify_slot(outer, 0, triangles, {}, true);
  outer.compact();

  // Closed inside: an inner shell facing in, and a rim turning the cloth over along every open edge.
  Mesh shorts = outer;
  const auto n = static_cast<uint32_t>(outer.positions.size());
  for (uint32_t v = 0; v < n; ++v) {
    shorts.positions.push_back(outer.positions[v] - outer.normals[v] * 0.004f);
    shorts.normals.push_back(-outer.normals[v]);
    shorts.uvs.push_back(outer.uvs[v]);
    shorts.skin.push_back(outer.skin[v]);
    for (auto& t : shorts.targets) {
      t.positions.push_back(t.positions[v]);
      t.normals.push_back(-t.normals[v]);
    }
  }
  auto& tris = shorts.materials[0];
  const size_t outer_indices = tris.size();
  for (size_t i = 0; i < outer_indices; i += 3)
    tris.insert(tris.end(), {tris[i] + n, tris[i + 2] + n, tris[i + 1] + n});
  for (const auto& [a, b] : open_edges(outer.materials[0], outer.positions))
    tris.insert(tris.end(), {b, a, a + n, b, a + n, b + n});
  select_shapes(shorts, shapes);
  return shorts;
}

}  // namespace zub::bake
