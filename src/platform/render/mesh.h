#pragma once
// A mesh: triangles in the object's space (metres, left-handed), with a range of indices per material.
// Meshes are shared: a model's instances and a combined mesh's users draw the same one, uploaded once.
// Front faces wind clockwise as seen, so a face's normal is cross(b - a, c - a).
#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zub {

struct Bounds {
  glm::vec3 min{0};
  glm::vec3 max{0};
  glm::vec3 center() const { return (min + max) * 0.5f; }
  float radius() const { return glm::length(max - min) * 0.5f; }
};

// Offsets that a blend shape adds at full weight (weight 100), one per vertex.
struct BlendShape {
  std::string name;
  std::vector<glm::vec3> positions;
  std::vector<glm::vec3> normals;  // may be empty
};

struct SubMesh {
  std::uint32_t first = 0;  // index of the first index
  std::uint32_t count = 0;  // number of indices
};

// GL names of an uploaded mesh; only the renderer reads them.
struct MeshBuffers {
  unsigned vao = 0, shape_vbo = 0, rest_vbo = 0, ibo = 0;
  unsigned shadow_vao = 0, shadow_ibo = 0;  // the coarser triangles that cast shadows; 0: the same
  unsigned generation = 0;                  // of the context they belong to
  bool wide_indices = false;
};

// Points the bound vertex array at a mesh's buffers, with positions and normals (interleaved, 24
// bytes a vertex) from shape_vbo: a morphed instance draws its own shape over the shared mesh. The
// indices are the mesh's own, or those of its shadow.
void bind_vertex_layout(const MeshBuffers& mesh, unsigned shape_vbo, bool shadow = false);

class Mesh {
 public:
  Mesh() = default;
  Mesh(const Mesh&) = delete;
  Mesh& operator=(const Mesh&) = delete;
  ~Mesh();

  std::string name;
  std::vector<glm::vec3> positions;
  std::vector<glm::vec3> normals;       // one per position
  std::vector<glm::vec4> tangents;      // xyz along +u, w the sign of the bitangent; empty: derived
  std::vector<glm::vec2> uvs;           // empty: all zero; v grows up the picture
  std::vector<glm::u8vec4> joints;      // skinned meshes: four bone indices a vertex
  std::vector<glm::vec4> weights;       // and their weights, summing to 1
  std::vector<glm::mat4> inverse_bind;  // skinned meshes: mesh space to each bone's space at rest
  std::vector<std::uint32_t> indices;
  std::vector<SubMesh> submeshes;  // empty: one, all indices
  std::vector<BlendShape> blend_shapes;

  int blend_shape_index(std::string_view shape) const;  // -1 when there is none
  std::size_t submesh_count() const { return submeshes.empty() ? 1 : submeshes.size(); }
  SubMesh submesh(std::size_t i) const;
  // A dense mesh casts its shadow with about a third of its triangles (made by finish()): triangles
  // cost a software rasteriser more than pixels, and a shadow shows no fine detail.
  bool has_shadow_detail() const { return !shadow_submeshes_.empty(); }
  SubMesh shadow_submesh(std::size_t i) const {
    return has_shadow_detail() ? shadow_submeshes_[i] : submesh(i);
  }

  // After the arrays change: bounds, and tangents from the uvs where there are none.
  void finish();
  void recalculate_normals();
  const Bounds& bounds() const { return bounds_; }

  // Uploads on first use (inside the picture phase). Positions and normals may be replaced per draw.
  const MeshBuffers& buffers();

 private:
  void compute_tangents();
  void simplify_shadow();
  std::vector<std::uint32_t> shadow_indices_;
  std::vector<SubMesh> shadow_submeshes_;
  Bounds bounds_;
  MeshBuffers gpu_;
  bool dirty_ = true;
};

}  // namespace zub
