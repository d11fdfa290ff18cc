// Particles live on game time: thrown, pulled down, and gone at the end of their life.
#include <gtest/gtest.h>

#include "platform/render/particles.h"
#include "platform/scene/engine.h"

namespace zub {
namespace {

// Drives a ParticleSystem through whole engine frames: each test sets the emitter up, steps time
// with run and looks at the live particles. SetUp places it at height 2 and zeroes the cone and
// both spreads, so that a burst moves and dies together after 0.5 s.
class ParticlesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::register_scene("Particles", [](Scene&) {});
    engine.load_scene_now("Particles");
    Object* o = engine.active_scene()->create("Drops");
    o->set_position({0, 2, 0});
    drops = o->add<ParticleSystem>();
    drops->lifetime = 0.5f;
    drops->lifetime_spread = 0;
    drops->cone = 0;
    drops->speed_spread = 0;
  }
  void run(float seconds) {
    // Rounds to the nearest frame at 60 a second; cutting alone could lose a frame to float error.
    for (int i = 0; i < int(seconds * 60 + 0.5f); ++i) engine.frame(false);
  }
  Engine engine;
  ParticleSystem* drops = nullptr;
};

TEST_F(ParticlesTest, BurstRisesFallsAndDies) {
  drops->emit(20);
  ASSERT_EQ(drops->alive(), 20u);
  run(0.1f);
  const float early = drops->particles()[0].position.y;
  EXPECT_GT(early, 2.0f);
  run(0.3f);
  EXPECT_LT(drops->particles()[0].velocity.y, 0.0f) << "gravity turns it around";
  run(0.2f);
  EXPECT_EQ(drops->alive(), 0u);
}

TEST_F(ParticlesTest, RateEmitsOnGameTimeWithinTheCap) {
  drops->rate = 30;
  drops->lifetime = 10;
  run(1);
  EXPECT_NEAR(double(drops->alive()), 30, 1);
  engine.time().time_scale = 0;
  run(1);
  EXPECT_NEAR(double(drops->alive()), 30, 1) << "paused time emits nothing";
  engine.time().time_scale = 1;
  // About 30 are alive and 60 more fall due in 2 s, so the count has to stop at the cap.
  drops->max_particles = 40;
  run(2);
  EXPECT_EQ(drops->alive(), 40u);
}

}  // namespace
}  // namespace zub
