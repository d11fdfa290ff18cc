#pragma once
// A light that cycles red, blue and white, one colour every 2.5 seconds, from red at once: the corner
// colours of the fight and the ring's white, on a light material's tint.
#include <memory>
#include <optional>

#include <glm/glm.hpp>

#include "platform/scene/component.h"

namespace zub {

class Material;

// The tint of a step of the cycle: 1 red, 2 blue, 3 white; none for another step.
std::optional<glm::vec4> corner_colour(int step);

class ColorScript : public Component {
 public:
  int ColorCounter = 0;                     // the step of the cycle, 1 to 3; back to 0 after white
  std::shared_ptr<Material> LightMaterial;  // its "_TintColor" is the light's colour
  static constexpr float kStepSeconds = 2.5f;

  void Start() override;
  // One step: wait, put the next colour on, and start the step after it.
  Routine StartChangeColorDelay(float delayF);
  // Does nothing: the cycle runs by itself, and a scene's binding of it changes no colour.
  void ColorFunc() {}
};

}  // namespace zub
