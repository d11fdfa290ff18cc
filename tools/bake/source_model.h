#pragma once
// Readers of the packaged human: the base mesh with its rig, its morph rows, and the proxies fitted to it.
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace zub::bake {

// A polygon of a source mesh: 3 or 4 corners, each a vertex and a uv index.
struct SourceFace {
  std::array<uint32_t, 4> vertices{};
  std::array<uint32_t, 4> uvs{};
  int corners = 3;
  int material = 0;
};

// A node of the source rig; each bone is a pair of nodes "NAME____head" (its joint) and "NAME" (its tail).
struct SourceNode {
  std::string name;
  int parent = -1;
};

struct HumanSource {
  std::vector<glm::vec3> positions;  // decimetres, right-handed, y up, facing +z
  std::vector<glm::vec2> uvs;        // v = 0 at the bottom of the image
  std::vector<SourceFace> faces;
  std::vector<std::string> materials;               // material names by index
  std::vector<SourceNode> nodes;                    // rig nodes; skin indices point here
  std::vector<std::array<uint16_t, 4>> skin_nodes;  // per vertex
  std::vector<std::array<float, 4>> skin_weights;   // per vertex
  std::map<std::string, std::vector<uint32_t>>
      joint_vertices;  // node name -> vertices whose mean is the joint
};

// A proxy (hair, brows, eyes, clothes): each vertex is a weighted sum of three base-mesh vertices plus an
// offset.
struct ProxySource {
  std::vector<std::array<uint32_t, 3>> refs;
  std::vector<glm::vec3> weights;
  std::vector<glm::vec3> offsets;  // decimetres
  std::vector<glm::vec2> uvs;      // v = 0 at the bottom
  std::vector<SourceFace> faces;
  std::vector<std::filesystem::path> textures;  // diffuse texture of each material, resolved
};

// The diffuse texture that a packaged skin file names.
std::filesystem::path skin_texture(const std::filesystem::path& skin_file);

HumanSource read_human(const std::filesystem::path& file);
ProxySource read_proxy(const std::filesystem::path& file);

// The morph rows: one offset per base-mesh vertex, found by target name
// ("macrodetails/caucasian-male-young").
class MorphRows {
 public:
  MorphRows(const std::filesystem::path& bin, const std::filesystem::path& list, size_t vertex_count);
  bool has(const std::string& name) const { return index_.contains(name); }
  std::vector<glm::vec3> row(const std::string& name) const;  // decimetres

 private:
  std::filesystem::path bin_;
  size_t vertex_count_;
  std::map<std::string, size_t> index_;
};

}  // namespace zub::bake
