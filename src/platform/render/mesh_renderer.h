#pragma once
// Components that draw meshes in the 3D view: a rigid mesh at its object, and a skinned mesh that
// follows bones (scene objects) and blends its shapes. Material i draws submesh i.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/scene/component.h"

namespace zub {

class Object;

class MeshRenderer : public Component {
 public:
  MeshRenderer() = default;
  MeshRenderer(std::shared_ptr<Mesh> mesh, std::vector<std::shared_ptr<Material>> materials)
      : mesh(std::move(mesh)), materials(std::move(materials)) {}

  std::shared_ptr<Mesh> mesh;
  std::vector<std::shared_ptr<Material>> materials;
  bool casts_shadows = true;
  bool receives_shadows = true;

  // Material i, or none; the renderer's own, so changing it changes this renderer alone.
  Material* material(std::size_t i = 0) const { return i < materials.size() ? materials[i].get() : nullptr; }
  // Where the mesh is in the world; for culling and fitting the shadow.
  virtual Bounds world_bounds() const;
};

class SkinnedMeshRenderer : public MeshRenderer {
 public:
  using MeshRenderer::MeshRenderer;

  // The bones, in the order of the mesh's joints and inverse bind matrices.
  std::vector<Object*> bones;
  std::vector<std::string> bone_names;  // kept so that a copy can find its own bones
  // Finds each bone by name among root and its descendants; false when one is missing (it then stays
  // where it was).
  bool bind_bones(Object& root);

  // Blend shape weights from 0 to 100, by index or by the shape's name; unknown ones are ignored.
  void set_blend_shape_weight(int index, float weight);
  void set_blend_shape_weight(std::string_view shape, float weight);
  float blend_shape_weight(int index) const;
  // Where a shape's weight lives, for an animation track that writes it each frame; null for an unknown
  // shape. The picture notices the change.
  float* blend_shape_slot(std::string_view shape);

  Bounds world_bounds() const override;

  // For drawing: positions and normals with the shapes applied, when any weight is set; else 0.
  unsigned shape_buffer();
  // This renderer's own layout over the shared mesh (with the shadow's triangles); 0 uses the mesh's.
  unsigned vertex_array(bool shadow = false);
  void OnDestroy() override;

 private:
  std::vector<float> weights_;
  std::vector<float> applied_;  // the weights that the shape buffer holds
  bool shapes_dirty_ = true;
  bool any_shape_ = false;
  unsigned vao_ = 0, shadow_vao_ = 0, vbo_ = 0, generation_ = 0;
};

}  // namespace zub
