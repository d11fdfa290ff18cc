#pragma once
// The body's normal and specular maps, in the body's UV layout.
#include <vector>

#include "image.h"
#include "mesh.h"

namespace zub::bake {

// Tangent-space normals (glTF convention) that give the reduced body `low` the shading of the full body
// `full`, plus `relief` times the fine shading painted into `skin` (the creases of the muscles). Slot 0 of
// both meshes.
Image bake_normal_map(const Mesh& full, const Mesh& low, const Image& skin, float relief, int size);

// Specular strength: `skin` on bare skin, `cloth` on the painted shorts between `hem` and `waist` (metres)
// where `covered` marks the vertex, as in the painted skins.
Image paint_specular(const Mesh& full, const std::vector<bool>& covered, float waist, float hem, float skin,
                     float cloth, int size);

}  // namespace zub::bake
