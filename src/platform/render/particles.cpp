/*
 * Makes and moves particles on the CPU. Update turns elapsed time into a whole number of births
 * for emit, then steps every particle, the newborn included, and erases those whose age has
 * reached their life. emit can also be called directly for a burst; both paths share the
 * max_particles cap.
 */
#include "platform/render/particles.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>

#include "platform/scene/engine.h"
#include "platform/scene/object.h"

namespace zub {

void ParticleSystem::emit(int count) {
  const glm::vec3 origin = object().position();
  const glm::quat turn = object().rotation();
  const glm::vec3 axis = glm::normalize(turn * (glm::length(direction) > 0 ? direction : glm::vec3(0, 1, 0)));
  // Two directions across the axis, to tilt each particle inside the cone.
  const glm::vec3 side = glm::normalize(glm::abs(axis.y) < 0.9f ? glm::cross(axis, glm::vec3(0, 1, 0))
                                                                : glm::cross(axis, glm::vec3(1, 0, 0)));
  const glm::vec3 other = glm::cross(axis, side);
  for (int i = 0; i < count && int(particles_.size()) < max_particles; ++i) {
    // The square root spreads directions about evenly over the cone instead of crowding the axis:
    // a random value of 0.25 tilts by half of cone.
    const float tilt = glm::radians(cone) * std::sqrt(random_.value());
    const float around = random_.range(0.0f, 6.2831853f);
    const glm::vec3 dir =
        axis * std::cos(tilt) + (side * std::cos(around) + other * std::sin(around)) * std::sin(tilt);
    Particle p;
    p.position = origin;
    p.velocity = dir * speed * (1 + random_.range(-speed_spread, speed_spread));
    p.color = palette.empty() ? glm::vec4(1) : palette[std::size_t(random_.range(0, int(palette.size())))];
    p.age = 0;
    // The floor keeps life above zero, since drawing divides age by it.
    p.life = std::max(0.05f, lifetime * (1 + random_.range(-lifetime_spread, lifetime_spread)));
    p.phase = random_.range(0.0f, 6.2831853f);
    particles_.push_back(p);
  }
}

void ParticleSystem::Update() {
  const float dt = time().delta_time;
  if (rate > 0) {
    // At rate 50 and a step of 0.03 s, 1.5 is owed: one is born and 0.5 waits. Births refused by
    // the cap are not carried over.
    owed_ += rate * dt;
    const int n = int(owed_);
    owed_ -= float(n);
    emit(n);
  }
  // Without the clamp, drag * dt above 1 would reverse the velocity.
  const float keep = std::max(0.0f, 1 - drag * dt);
  for (auto& p : particles_) {
    p.age += dt;
    p.velocity = p.velocity * keep + gravity * dt;
    if (flutter > 0) {
      // Paper falls slowly and drifts from side to side.
      p.velocity.y = std::max(p.velocity.y, -1.2f + 0.8f * (1 - flutter));
      p.velocity.x += std::sin(p.age * 6 + p.phase) * flutter * 3 * dt;
    }
    p.position += p.velocity * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
}

}  // namespace zub
