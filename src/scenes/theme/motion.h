#pragma once
// Panels slide and fade in and out in real time, so they move at time scale 0 as well.
#include <glm/glm.hpp>

#include "platform/scene/component.h"

namespace zub {
class RectTransform;
}

namespace zub::theme {

class PanelMotion : public Component {
 public:
  glm::vec2 slide{0, -40};  // where it comes from, relative to where it rests, reference units
  float seconds = 0.22f;

  void show();
  // Fades out, then deactivates its object.
  void hide();
  bool showing() const { return target_ > 0.5f; }

  void Start() override;
  void Update() override;

 private:
  void apply();
  RectTransform* rect_ = nullptr;
  glm::vec2 rest_{0};
  float t_ = 0;  // 0 hidden to 1 shown
  float target_ = 1;
};

}  // namespace zub::theme
