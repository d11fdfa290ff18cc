#include "shell/mesh_combiner.h"

#include "platform/render/mesh_combine.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/object.h"

namespace zub {

void MeshCombiner::Start() {
  // Into this object's space, so that the group stays where it was wherever this object stands.
  const glm::mat4 to_own = glm::inverse(object().world_matrix());
  std::vector<CombineEntry> entries;
  entries.reserve(meshFilters.size());
  for (MeshRenderer* part : meshFilters) {
    if (!part || !part->mesh) continue;
    entries.push_back({part->mesh.get(), to_own * part->object().world_matrix()});
    part->object().set_active(false);
  }
  auto* own = object().get<MeshRenderer>();
  if (!own) {
    own = object().add<MeshRenderer>();
    for (MeshRenderer* part : meshFilters)
      if (part && !part->materials.empty()) {
        own->materials = {part->materials.front()};
        break;
      }
  }
  own->mesh = combine_meshes(entries);
  object().set_active(true);
}

}  // namespace zub
