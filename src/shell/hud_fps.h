#pragma once
// The developer's picture-rate readout: a text that shows the rate once a second, coloured by how
// smooth it is.
#include <chrono>
#include <functional>

#include <glm/glm.hpp>

#include "platform/scene/component.h"

namespace zub {

class Text;

// Red below 10 a second, yellow below 30, green from 30.
glm::vec4 fps_color(float rate);

class HUDFPS : public Component {
 public:
  float updateInterval = 0.5f;  // seconds of real time over which the rate is averaged
  float accum = 0;              // the sum of the instant rates of this interval
  int frames = 0;               // frames in this interval
  float timeleft = 0;           // seconds left of this interval
  Text* TextCopmponent = nullptr;
  bool TestB = false;  // set once a second: the text may change
  // Seconds of wall-clock time; a test may replace it.
  std::function<double()> clock = [] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
  };

  void Start() override;
  void Update() override;

 private:
  Routine tick();
  double last_ = -1;
};

}  // namespace zub
