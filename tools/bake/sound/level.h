#pragma once
// Bringing a sound to its family's loudness without letting a peak reach full scale.
#include "wave.h"

namespace zub::bake::sound {

inline constexpr float kCeiling = 0.84f;  // -1.5 dB: room for the encoder's overshoot on a crack

// Gains the wave to the target loudness, then holds its peaks under the ceiling with a limiter that
// looks 2 ms ahead and lets go over 60 ms, so that a thump is tamed without a click.
void level_to(Wave& wave, double target_db);

}  // namespace zub::bake::sound
