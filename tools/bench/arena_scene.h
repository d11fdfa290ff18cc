#pragma once
// A test scene of the fight picture's cost, made of numbers: a lit ring in a dark hall with a crowd,
// and two jointed figures of about 9,000 triangles each, skinned on their bones.
#include <vector>

#include "platform/scene/scene.h"

namespace zub::bench {

struct Arena {
  std::vector<Object*> fighters;            // their roots
  std::vector<std::vector<Object*>> bones;  // of each fighter, shoulders and elbows first
  int triangles = 0;
};

Arena build_arena(Scene& scene);
// Moves the figures' bones as a guard and a punch would, at time t in seconds.
void pose_arena(Arena& arena, float t);

}  // namespace zub::bench
