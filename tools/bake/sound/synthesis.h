#pragma once
// Renders a recipe. Each variant of a sound draws its own noise and moves every frequency, time and
// gain by up to vary of its value, so that a run of the same blow never repeats one sample.
#include <cstdint>

#include "recipe.h"
#include "wave.h"

namespace zub::bake::sound {

// vary: 0 (the recipe as written) to about 0.3.
Recipe varied(const Recipe& recipe, float vary, std::uint64_t seed);
// Mono, recipe.length long (plus the reverb's tail), ending at zero.
Wave synthesise(const Recipe& recipe, std::uint64_t seed);

}  // namespace zub::bake::sound
