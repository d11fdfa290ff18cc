// The head turning toward its target over the animation's pose.
#include <gtest/gtest.h>

#include <cmath>

#include "fight/head_look_controller.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"

namespace zub {
namespace {

TEST(HeadLook, BendsByItsShareNeverLaggingTooFarNorBendingPastItsLimit) {
  BendingSegment s;  // share 0.6, at most 30 behind, at most 80
  s.thresholdAngleDifference = 10;
  struct Case {
    float angle, bent;
  };
  for (const Case& c : {Case{5, 0}, Case{-5, 0}, Case{40, 18}, Case{-40, -18}, Case{70, 40}, Case{150, 80}})
    EXPECT_NEAR(bend_angle(c.angle, s), c.bent, 1e-4) << c.angle;
  EXPECT_NEAR(angle_around_axis({0, 0, 1}, {1, 0, 1}, {0, 1, 0}), 45, 1e-3);
  EXPECT_NEAR(angle_around_axis({0, 0, 1}, {-1, 5, 1}, {0, 1, 0}), -45, 1e-3);
}

TEST(HeadLook, TheHeadTurnsTowardATargetOnItsRightAndStaysWithinItsBend) {
  Engine engine;
  Object *head = nullptr, *target = nullptr;
  Engine::register_scene("HeadLook", [&](Scene& scene) {
    Object* body = scene.create("Body");
    Object* neck = scene.create("Neck", body);
    neck->set_local_position({0, 1.5f, 0});
    head = scene.create("Head", neck);
    head->set_local_position({0, 0.15f, 0});
    target = scene.create("Target");
    target->set_position({3, 1.65f, 0});  // straight to the right
    auto* look = body->add<HeadLookController>();
    BendingSegment s;
    s.firstTransform = neck;
    s.lastTransform = head;
    s.bendingMultiplier = 1;
    look->segments.push_back(s);
    look->targetGO = target;
    look->overrideAnimation = true;  // no animator poses the bones again each frame
  });
  engine.load_scene_now("HeadLook");
  for (int i = 0; i < 180; ++i) engine.frame(false);
  const glm::vec3 f = head->forward();
  const float turned = glm::degrees(std::atan2(f.x, f.z));
  EXPECT_NEAR(turned, 80, 1);  // toward +x, held at the largest bend
  EXPECT_NEAR(f.y, 0, 1e-3);
}

}  // namespace
}  // namespace zub
