#pragma once
// The career map as the player sees it: the league ribbon, a road winding through the page's five
// stages to its reward box, and the arrows to the pages before and after.
#include "platform/scene/object.h"

namespace zub {

class CareerStageSwiping;

// Builds the map in `area` and hands its pieces to the map component.
void career_map_view(Object& area, CareerStageSwiping& stages);

// Pulses its object's scale while enabled: the stage to fight next, a box that waits.
class Pulse : public Component {
 public:
  float period = 1.1f;  // seconds
  float depth = 0.08f;  // of the scale
  void Update() override;
  void OnDisable() override;

 private:
  float t_ = 0;
};

}  // namespace zub
