#pragma once
// A 3D model from a glTF 2.0 file (.glb or .gltf): its node hierarchy with names, meshes, skins, blend
// shapes and materials, converted to this space (left-handed: x is mirrored). A model is a template:
// instantiate() builds its objects in a scene as often as wanted, and every instance draws the same
// meshes. Each instance gets its own copies of the materials.
//
// Materials read glTF's base colour, normal map, roughness, alpha mode and two-sidedness. A material's
// extras may name a shading ("shading": "skin", "cloth" or "unlit"; KHR_materials_unlit is unlit too)
// and further textures by property ("textures": {"_Spec": 3, "_Overlay_copy": 4}, texture indices). A
// skin material takes the base colour texture as "_DiffuseBase". Blend shape names come from the
// mesh's extras "targetNames". A node whose extras say "hidden": true is made inactive.
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace zub {

class Object;
class Scene;

class Model {
 public:
  struct Node {
    std::string name;
    int parent = -1;
    glm::vec3 position{0};
    glm::quat rotation{1, 0, 0, 0};
    glm::vec3 scale{1};
    int mesh = -1;        // into meshes
    int skin = -1;        // into skins
    bool hidden = false;  // extras "hidden": true; made inactive, for the looks to show by name
  };
  struct Skin {
    std::vector<int> joints;  // nodes, in the order of the mesh's joint indices
  };
  struct MeshEntry {
    std::shared_ptr<Mesh> mesh;
    std::vector<std::shared_ptr<Material>> materials;  // one a submesh
  };

  // A baked model ("PrefabMeshes/Base"), cached by name; none when missing or broken (logged).
  static std::shared_ptr<const Model> load(std::string_view resource_name);
  // A file, or the bytes of one (binary .glb or JSON .gltf; files beside it are found from base_dir).
  static std::shared_ptr<Model> load_file(const std::filesystem::path& file);
  static std::shared_ptr<Model> parse(std::span<const std::uint8_t> bytes,
                                      const std::filesystem::path& base_dir, std::string name);

  // Builds the model's objects as the last child of parent (or a root); returns the instance's root,
  // which is named after the model.
  Object* instantiate(Scene& scene, Object* parent = nullptr) const;

  const std::string& name() const { return name_; }
  const std::vector<Node>& nodes() const { return nodes_; }  // parents before their children
  const std::vector<MeshEntry>& meshes() const { return meshes_; }
  const std::vector<Skin>& skins() const { return skins_; }

 private:
  friend struct GltfReader;
  std::string name_;
  std::vector<Node> nodes_;
  std::vector<MeshEntry> meshes_;
  std::vector<Skin> skins_;
};

}  // namespace zub
