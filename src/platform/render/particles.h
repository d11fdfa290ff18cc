#pragma once
// A particle system: sprites thrown out of its object, pulled by gravity, coloured over their life and
// drawn facing the camera (blood and sweat drops, sparks, confetti). It runs in Update on game time, so
// slow motion slows it, and draws with its own random source, so effects never change the game.
#include <glm/glm.hpp>

#include <memory>
#include <vector>

#include "platform/random.h"
#include "platform/render/material.h"
#include "platform/scene/component.h"

namespace zub {

class ParticleSystem : public Component {
 public:
  std::shared_ptr<Texture> texture;           // none: a soft round dot
  Blending blending = Blending::transparent;  // transparent or additive
  float lifetime = 1.0f;                      // seconds
  float lifetime_spread = 0.3f;               // a fraction: each particle lives lifetime x (1 +- spread)
  float speed = 2.0f;                         // metres a second at birth
  float speed_spread = 0.5f;                  // a fraction
  glm::vec3 direction{0, 1, 0};               // in the object's space
  float cone = 30.0f;                         // degrees around the direction
  float size = 0.04f;                         // metres across at birth
  float end_size = 0.02f;                     // and at death
  float stretch = 0;                          // extra length in seconds of travel: sparks and drops streak
  glm::vec3 gravity{0, -9.81f, 0};            // metres a second squared, in the world
  float drag = 0;                             // fraction of speed lost a second
  glm::vec4 start_color{1};                   // sRGB with alpha, over life from start to end
  glm::vec4 end_color{1, 1, 1, 0};
  std::vector<glm::vec4> palette;  // when set, each particle's colour is one of these times the above
  float rate = 0;                  // particles a second while enabled; 0 emits only bursts
  int max_particles = 1000;
  float flutter = 0;  // confetti: how strongly each piece tumbles, 0 to 1

  // Throws count particles now, from the object's position.
  void emit(int count);
  void clear() { particles_.clear(); }
  std::size_t alive() const { return particles_.size(); }

  struct Particle {
    glm::vec3 position;
    glm::vec3 velocity;
    glm::vec4 color;
    float age, life, phase;
  };
  const std::vector<Particle>& particles() const { return particles_; }

  void Update() override;

 private:
  std::vector<Particle> particles_;
  float owed_ = 0;  // fraction of a particle carried to the next frame
  Random random_{0x5eed};
};

}  // namespace zub
