#pragma once
// Geometry that rides on the athlete's vertices: the body itself, the tights shell, proxies and grown beards.
#include <array>
#include <functional>
#include <vector>

#include "athlete.h"
#include "mesh.h"

namespace zub::bake {

// A vertex as a weighted sum of three athlete vertices plus an offset, so it follows every shape.
struct Bound {
  std::array<uint32_t, 3> refs{};
  glm::vec3 weights{1.0f, 0.0f, 0.0f};
  glm::vec3 offset{0.0f};  // metres
};

struct Piece {
  std::vector<Bound> vertices;
  std::vector<glm::vec2> uvs;  // glTF convention
  std::vector<uint32_t> weld;  // vertices with the same key share a smooth normal (uv seams)
  std::vector<std::vector<uint32_t>> materials;  // triangle lists
};

// Triangulates the faces that `slot_of` gives a slot (>= 0), one vertex per distinct (vertex, uv) pair.
Piece piece_from_faces(const std::vector<SourceFace>& faces, const std::vector<glm::vec2>& source_uvs,
                       const std::function<int(const SourceFace&)>& slot_of,
                       const std::function<Bound(uint32_t vertex)>& bind);

// Positions, normals, blend shapes (all of the athlete's, in order) and, when `skinned`, the folded skin.
Mesh evaluate(const Athlete& athlete, const Piece& piece, bool skinned);

}  // namespace zub::bake
