/*
 * Applies the editor's choices to the rendered body: textures by path, blend shapes and part
 * colours. The pages call these functions and do the saving themselves.
 */
#include "editor/editor_model.h"

#include <string>

#include "fighter/looks.h"
#include "platform/log.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/object.h"

namespace zub::editor {

void set_texture(Material* material, std::string_view property, std::string_view folder,
                 std::string_view name) {
  if (!material) return;
  const std::string path = std::string(folder) + std::string(name);
  // A failed load still replaces the property, with a null texture, so the previous item's picture
  // does not linger.
  auto texture = Texture::load(path);
  if (!texture) log::warn("editor: no texture \"{}\"", path);
  material->set_texture(property, std::move(texture));
}

void set_body_shape(SkinnedMeshRenderer& body, const Object& model, int index, float weight) {
  body.set_blend_shape_weight(index, weight);
  follow_body_shapes(body, model);
}

void tint_part(Object& part, glm::vec4 colour) {
  // The cast also matches classes derived from MeshRenderer. Every material in the list is
  // dereferenced, so none may be null.
  for (auto& c : part.components())
    if (auto* r = dynamic_cast<MeshRenderer*>(c.get()))
      for (auto& m : r->materials) m->set_color("_Color", colour);
}

}  // namespace zub::editor
