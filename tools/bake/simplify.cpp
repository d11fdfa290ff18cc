/*
 * Reduces one slot's triangle list with meshoptimizer, changing only the indices, so vertices that
 * fall out of use stay in the mesh until the caller compacts it.
 */
#include "simplify.h"

#include <meshoptimizer.h>

namespace zub::bake {

void simplify_slot(Mesh& mesh, size_t slot, size_t triangles, const std::vector<float>& detail,
                   bool lock_border) {
  std::vector<uint32_t>& indices = mesh.materials[slot];
  if (indices.size() / 3 <= triangles) return;
  // Scaling a copy makes errors at high-detail vertices look larger to the simplifier, while the
  // mesh's real positions stay untouched.
  std::vector<glm::vec3> weighed = mesh.positions;
  if (!detail.empty())
    for (size_t v = 0; v < weighed.size(); ++v) weighed[v] *= detail[v];
  std::vector<uint32_t> out(indices.size());
  float error = 0.0f;
  const size_t count = meshopt_simplify(out.data(), indices.data(), indices.size(), &weighed[0].x,
                                        weighed.size(), sizeof(glm::vec3), triangles * 3, 0.05f,
                                        lock_border ? meshopt_SimplifyLockBorder : 0, &error);
  out.resize(count);
  meshopt_optimizeVertexCache(out.data(), out.data(), out.size(), mesh.positions.size());
  indices = std::move(out);
}

}  // namespace zub::bake
