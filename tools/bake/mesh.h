#pragma once
// The meshes that the bake builds and writes: glTF space (right-handed, y up, metres, facing +z).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace zub::bake {

// Up to four bones and their weights; weights sum to 1, unused slots have weight 0.
struct Influence {
  std::array<uint16_t, 4> joints{};
  std::array<float, 4> weights{};
};

// One blend shape: a position and a normal offset for every vertex of its mesh, in metres.
struct MorphTarget {
  std::string name;
  std::vector<glm::vec3> positions;
  std::vector<glm::vec3> normals;
};

struct Mesh {
  std::vector<glm::vec3> positions;  // metres
  std::vector<glm::vec3> normals;    // unit length
  std::vector<glm::vec4> tangents;   // xyz along +u; w signs the bitangent (cross(normal, xyz) * w points up
                                     // the image, as glTF reads normal maps); empty when not computed
  std::vector<glm::vec2> uvs;        // glTF convention: v = 0 at the top of the image
  std::vector<Influence> skin;       // one per vertex, or empty for a mesh that hangs rigidly on its node
  std::vector<MorphTarget> targets;  // blend shapes in their index order
  std::vector<std::vector<uint32_t>> materials;  // triangle list of each material slot, in slot order

  size_t triangle_count() const;
  // Appends `other` as further material slots (or into slot `first_slot` onward when it exists).
  void append(const Mesh& other, size_t first_slot);
  // Drops the vertices that no triangle uses.
  void compact();
};

// Tangents from the UVs of every slot's triangles, for normal mapping.
std::vector<glm::vec4> uv_tangents(const Mesh& mesh);

// Smooth normals of the triangles, summed over vertices that share a position key (so uv seams stay smooth).
std::vector<glm::vec3> smooth_normals(const std::vector<glm::vec3>& positions,
                                      const std::vector<std::vector<uint32_t>>& materials,
                                      const std::vector<uint32_t>& weld);

}  // namespace zub::bake
