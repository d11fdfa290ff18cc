#pragma once
// A hall or room: parallel damped combs into series all-passes (the Schroeder and Moorer design),
// mixed with the dry sound. The wave grows by the tail so that nothing rings off the end.
#include "wave.h"

namespace zub::bake::sound {

struct ReverbSettings {
  float size = 0.8f;       // 0 (small room) to 1 (large hall): comb feedback
  float damping = 0.4f;    // 0 to 1: how fast the highs die in the tail
  float mix = 0.25f;       // 0 dry to 1 wet
  float predelay = 0.02f;  // seconds before the first reflection
  float tail = 1.5f;       // seconds added to the end for the tail
};

void add_reverb(Wave& wave, const ReverbSettings& settings);

}  // namespace zub::bake::sound
