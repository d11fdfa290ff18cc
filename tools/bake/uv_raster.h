#pragma once
// Visits the texels that a triangle covers in texture space, for painting by surface position.
#include <functional>

#include <glm/glm.hpp>

#include "image.h"

namespace zub::bake {

// Calls `paint(x, y, barycentric)` for each texel of `image` whose centre lies in the triangle `uv`, grown by
// `margin` texels so that neighbouring islands do not leave a seam.
void raster_uv(const Image& image, const glm::vec2 (&uv)[3], float margin,
               const std::function<void(int, int, glm::vec3)>& paint);

// A hash of a texel, 0 to 1: the grain of painted cloth and hair.
float texel_noise(int x, int y, int seed);

}  // namespace zub::bake
