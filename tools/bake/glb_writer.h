#pragma once
// A baked model as a node tree with meshes, one skeleton and materials, written as a binary glTF 2.0 file.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "mesh.h"

namespace zub::bake {

struct ModelMaterial {
  std::string name;
  glm::vec4 colour{1.0f};   // base colour factor, linear
  int image = -1;           // index into Model::images, or -1
  bool alpha_mask = false;  // cut out below alpha 0.5 (hair, brows)
  bool double_sided = false;
  float roughness = 0.8f;
  std::string shading;       // written as extras {"shading": ...}: "skin", "cloth", "unlit"; empty is lit
  bool alpha_blend = false;  // blended by alpha (glows, haze)
  int normal_image = -1;     // index into Model::images, or -1
  std::map<std::string, int> named_images;  // written as extras {"textures": ...}: property -> image
};

struct ModelImage {
  std::string name;
  std::vector<unsigned char> png;  // encoded file
  std::string uri;                 // instead of png: a baked picture, relative to the model's file
};

struct ModelMesh {
  std::string name;
  Mesh mesh;
  std::vector<int> slot_materials;  // material of each slot of `mesh`
};

struct ModelNode {
  std::string name;
  int parent = -1;                 // index into Model::nodes
  glm::vec3 translation{0.0f};     // relative to the parent, metres
  int mesh = -1;                   // index into Model::meshes
  bool skinned = false;            // the mesh follows the skeleton (its node's own transform is then unused)
  bool hidden = false;             // written as extras {"hidden": true}: the looks applier shows it by name
  glm::quat rotation{1, 0, 0, 0};  // relative to the parent
  glm::vec3 scale{1.0f};
};

struct Model {
  std::vector<ModelNode> nodes;  // node 0 is the model's root; parents come before children
  std::vector<ModelMesh> meshes;
  std::vector<ModelMaterial> materials;
  std::vector<ModelImage> images;
  std::vector<int> joints;  // skeleton nodes in the order that the meshes' joint indices use
};

// World position of a node at rest (the sum of translations up its chain).
glm::vec3 rest_position(const Model& model, int node);

void write_glb(const Model& model, const std::filesystem::path& file);

}  // namespace zub::bake
