#pragma once
// Boxing gloves: smooth closed shapes that take the place of the hands, skinned to the hand and forearm.
#include "athlete.h"
#include "image.h"
#include "mesh.h"

namespace zub::bake {

// Both gloves in one mesh (slot 0). Texture layout: u runs around the glove starting at the palm,
// v from the cuff's opening (0) to the front of the fist (1); the wrist lies at v 0.35.
Mesh build_gloves(const Athlete& athlete, const HumanSource& human);

// A plain glove texture: `colour` with a band of `trim` round the wrist.
Image paint_glove(glm::vec3 colour, glm::vec3 trim);

}  // namespace zub::bake
