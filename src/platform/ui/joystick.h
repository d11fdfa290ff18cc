#pragma once
// The on-screen stick. A finger that goes down on it drives it until it lifts; the knob follows the
// finger within the rim. The fight finds it by its object's name, "Movement".
#include <glm/glm.hpp>

#include "platform/ui/selectable.h"

namespace zub {

class Joystick : public Selectable {
 public:
  RectTransform* knob = nullptr;  // shown at the stick's position; optional
  float dead_zone = 0.1f;         // fraction of the radius that reads as the centre

  // -1 to 1 on each axis, within the unit circle; zero while released.
  glm::vec2 position() const { return position_; }
  // 0 at the centre to 1 at the rim.
  float distance() const { return glm::length(position_); }
  bool held() const { return pressed(); }
  void reset();

  void Awake() override;
  void Update() override;

 protected:
  void on_press(const Touch& touch) override { follow(touch.position); }
  void on_drag(const Touch& touch) override { follow(touch.position); }
  void on_release(const Touch&, bool) override { reset(); }

 private:
  void follow(glm::vec2 finger);
  glm::vec2 position_{0};
};

}  // namespace zub
