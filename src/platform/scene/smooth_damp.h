#pragma once
// Critically damped smoothing toward a target: the value approaches it like a spring and damper that
// settle in about smooth_time seconds, the velocity kept by the caller between steps of dt seconds.
#include <glm/glm.hpp>

namespace zub {

template <class T>
T smooth_damp(T from, T target, T& velocity, float smooth_time, float dt) {
  const float omega = 2.0f / smooth_time, x = omega * dt;
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const T change = from - target;
  const T temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  return target + (change + temp) * decay;
}

}  // namespace zub
