#pragma once
// Meshes made from numbers: for venues, props, tests and benchmarks. Sizes in metres, centred on the
// origin unless said otherwise; uvs run once over each surface.
#include <memory>

#include "platform/render/mesh.h"

namespace zub::shapes {

std::shared_ptr<Mesh> box(glm::vec3 size);
// rings x segments quads; a sphere of 32 x 16 has 1,024 triangles.
std::shared_ptr<Mesh> sphere(float radius, int segments = 32, int rings = 16);
// Along +y, from 0 to height, closed at both ends.
std::shared_ptr<Mesh> cylinder(float radius, float height, int segments = 24);
// Facing up (+y), size.x by size.y.
std::shared_ptr<Mesh> plane(glm::vec2 size, int divisions = 1);

}  // namespace zub::shapes
