#pragma once
// Fight shorts cut from the source's tights shell: loose legs, a waistband, closed inside, with their own
// UVs.
#include "bodies_content.h"
#include "mesh.h"
#include "piece.h"

namespace zub::bake {

// Heights that the shorts and the painted shorts share, in metres at rest.
struct ShortsHeights {
  float waist, hem, crotch;
};
ShortsHeights shorts_heights(const Athlete& athlete, const ShortsCut& cut);

// Texture layout: front half u 0 to 0.5, back half 0.5 to 1 (seen from behind, so both read left to right);
// v runs from the waistband (0 to 0.12) down to the hem (1).
constexpr float kWaistbandV = 0.12f;

// A skinned mesh with the shapes named in `shapes`; the outer shell is reduced to `triangles`.
Mesh build_shorts(const Athlete& athlete, const HumanSource& human, const ShortsCut& cut,
                  const std::vector<std::string>& shapes, size_t triangles);

// Keeps the blend shapes named in `names`, in that order (a name may repeat).
void select_shapes(Mesh& mesh, const std::vector<std::string>& names);

}  // namespace zub::bake
