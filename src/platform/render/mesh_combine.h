#pragma once
// Merging meshes into one, each placed by its own transform (a static venue drawn in one call).
#include <glm/glm.hpp>

#include <memory>
#include <span>

#include "platform/render/mesh.h"

namespace zub {

struct CombineEntry {
  const Mesh* mesh = nullptr;
  glm::mat4 transform{1};  // from the entry's mesh space into the combined mesh's space
  int joint = -1;          // when set, every vertex of the entry follows this one bone of the result
};

// One mesh holding every entry's triangles. With one_submesh, they all share material 0; otherwise each
// entry's submeshes follow those of the entries before it. Blend shapes are not carried over.
std::shared_ptr<Mesh> combine_meshes(std::span<const CombineEntry> entries, bool one_submesh = true);

}  // namespace zub
