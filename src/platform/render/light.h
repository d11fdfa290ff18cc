#pragma once
// Lights and the scene's light settings. A directional light shines along its object's forward (+z);
// the first directional light with shadows is the key light, whose shadow map covers one sphere: the
// ring, in the fight. A point light fades to nothing at its range.
#include <glm/glm.hpp>

#include "platform/scene/component.h"

namespace zub {

class Scene;

enum class LightKind { directional, point };

class Light : public Component {
 public:
  LightKind kind = LightKind::directional;
  glm::vec3 color{1};             // sRGB, as painted
  float intensity = 1;            // multiplies the colour
  float range = 10;               // point lights: metres
  bool shadows = false;           // directional lights: casts soft shadows from a shadow map
  float shadow_strength = 0.85f;  // 0: no darkening, 1: none of this light in the shadow
  // The sphere the shadow map covers, in world space; a radius of 0 fits it to what casts shadows.
  glm::vec3 shadow_center{0};
  float shadow_radius = 0;       // metres
  int shadow_resolution = 1024;  // texels along a side
};

enum class FogMode { none, linear, exponential };

// Per scene (scene.extension<RenderSettings>()): the ambient light and the fog.
struct RenderSettings {
  RenderSettings() = default;
  explicit RenderSettings(Scene&) {}
  glm::vec3 ambient_sky{0.16f, 0.17f, 0.2f};      // sRGB, light from above
  glm::vec3 ambient_ground{0.06f, 0.05f, 0.05f};  // and from below
  FogMode fog = FogMode::none;
  glm::vec3 fog_color{0.05f, 0.05f, 0.06f};  // sRGB
  float fog_start = 10;                      // linear: metres from the camera where fog begins
  float fog_end = 60;                        // and where it hides everything
  float fog_density = 0.03f;                 // exponential: per metre
};

}  // namespace zub
