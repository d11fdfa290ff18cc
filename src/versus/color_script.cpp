#include "versus/color_script.h"

#include "platform/render/material.h"

namespace zub {

std::optional<glm::vec4> corner_colour(int step) {
  switch (step) {
    case 1:
      return glm::vec4(0.84f, 0.13f, 0.18f, 1);  // the red corner
    case 2:
      return glm::vec4(0.16f, 0.36f, 0.92f, 1);  // the blue corner
    case 3:
      return glm::vec4(1, 1, 1, 1);  // the ring
  }
  return std::nullopt;
}

void ColorScript::Start() { start_routine(StartChangeColorDelay(0)); }

Routine ColorScript::StartChangeColorDelay(float delayF) {
  ++ColorCounter;
  co_await seconds(delayF);
  const std::optional<glm::vec4> tint = corner_colour(ColorCounter);
  if (ColorCounter == 3) ColorCounter = 0;
  if (LightMaterial && tint) {
    LightMaterial->set_color("_TintColor", *tint);
    // The unlit shading draws "_Color"; the light keeps its own strength.
    LightMaterial->set_color("_Color", glm::vec4(glm::vec3(*tint), LightMaterial->color("_Color").w));
  }
  start_routine(StartChangeColorDelay(kStepSeconds));
}

}  // namespace zub
