/*
 * Turns a model template into scene objects under a new root. The first pass creates one object
 * per node, the second adds renderers, because a skin may name any node as a bone and all objects
 * must exist by then.
 */
#include "platform/render/model.h"

#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene.h"

namespace zub {

Object* Model::instantiate(Scene& scene, Object* parent) const {
  Object* root = scene.create(name_, parent);
  std::vector<Object*> made(nodes_.size(), nullptr);
  for (std::size_t i = 0; i < nodes_.size(); ++i) {
    const Node& n = nodes_[i];
    // Nodes list parents before children, so the parent's object is already made.
    Object* o = scene.create(n.name, n.parent >= 0 ? made[std::size_t(n.parent)] : root);
    o->set_local(n.position, n.rotation);
    o->set_local_scale(n.scale);
    if (n.hidden) o->set_active(false);
    made[i] = o;
  }
  for (std::size_t i = 0; i < nodes_.size(); ++i) {
    const Node& n = nodes_[i];
    if (n.mesh < 0 || n.mesh >= int(meshes_.size())) continue;
    const MeshEntry& entry = meshes_[std::size_t(n.mesh)];
    std::vector<std::shared_ptr<Material>> materials;
    for (const auto& m : entry.materials) materials.push_back(std::make_shared<Material>(*m));
    const bool skinned = n.skin >= 0 && n.skin < int(skins_.size());
    // Blend shapes need the skinned renderer even where there are no bones.
    if (skinned || !entry.mesh->blend_shapes.empty()) {
      auto* r = made[i]->add<SkinnedMeshRenderer>(entry.mesh, std::move(materials));
      if (!skinned) continue;
      for (int j : skins_[std::size_t(n.skin)].joints) {
        Object* bone = j >= 0 ? made[std::size_t(j)] : nullptr;
        // A missing bone is stored as null to keep the joint order.
        r->bones.push_back(bone);
        r->bone_names.push_back(bone ? bone->name() : std::string());
      }
    } else {
      made[i]->add<MeshRenderer>(entry.mesh, std::move(materials));
    }
  }
  return root;
}

}  // namespace zub
