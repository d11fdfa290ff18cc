#pragma once
// The light of a stage seen from around it: a key light with shadows from high above, a cool rim light
// from behind, a warm lamp over the middle that falls off toward the edges, and a dark haze.
#include <glm/glm.hpp>

namespace zub {

class Scene;

// What differs between a dark hall and a bright room; the lamps themselves are the same.
struct StageAir {
  glm::vec3 ambient_sky{0.12f, 0.13f, 0.17f};  // sRGB, light from above
  glm::vec3 fog_color{0.03f, 0.035f, 0.05f};   // sRGB
  float fog_density = 0.022f;                  // per metre
};

// Sets the scene's ambient light and fog and adds the three lights ("Key Light", "Rim Light", "Ring
// Light") at the top of the scene. The stage's middle is at the origin, its floor about 1 m up.
void build_stage_lights(Scene& scene, const StageAir& air = {});

}  // namespace zub
