#pragma once
// Triangle reduction for the fight: the bake's meshes are drawn without a GPU, where triangles cost most.
#include <vector>

#include "mesh.h"

namespace zub::bake {

// Reduces slot `slot` of `mesh` to about `triangles`. `detail` (one per vertex, >= 1, or empty) weighs where
// the error counts more, so the face keeps its shape. Borders stay where they are when `lock_border`.
void simplify_slot(Mesh& mesh, size_t slot, size_t triangles, const std::vector<float>& detail,
                   bool lock_border);

}  // namespace zub::bake
