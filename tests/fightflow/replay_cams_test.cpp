// A replay camera keeps the followed head in the middle of its picture and creeps along its view.
#include <gtest/gtest.h>

#include "fightflow/replay_cams.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"

namespace zub {
namespace {

TEST(ReplayCamera, FollowsTheChosenHeadAndDriftsForwardOnlyWhenAsked) {
  Engine engine;
  ReplayCams* cam = nullptr;
  Object *winner = nullptr, *loser = nullptr, *head = nullptr;
  Engine::register_scene("Replay", [&](Scene& scene) {
    winner = scene.create("Winner");
    winner->set_position({2, 0, 0});
    loser = scene.create("Loser");
    loser->set_position({0, 0, 3});
    head = scene.create("Bip001 Head", loser);
    head->set_local_position({0, 0.4f, 0});  // lying on the canvas
    Object* o = scene.create("ReplayCam");
    o->set_position({0, 1, 0});
    cam = o->add<ReplayCams>();
    cam->Player1 = cam->Player1Head = winner;
    cam->Player2 = cam->Player2Head = loser;
  });
  engine.load_scene_now("Replay");
  auto aims_at = [&](glm::vec3 target) {
    const glm::vec3 to = glm::normalize(target - cam->object().position());
    return glm::dot(cam->object().forward(), to) > 0.999f;
  };
  engine.frame(false);
  EXPECT_TRUE(aims_at(head->position())) << "the loser's head bone, not his root";
  EXPECT_EQ(cam->object().position(), glm::vec3(0, 1, 0));

  cam->Player1WinsBool = true;
  cam->ReplayCamBool = true;
  for (int i = 0; i < 30; ++i) engine.frame(false);
  // The winner has no head bone: his head is taken above his root.
  EXPECT_TRUE(aims_at(winner->position() + glm::vec3(0, 1.62f, 0)));
  const glm::vec3 moved = cam->object().position() - glm::vec3(0, 1, 0);
  EXPECT_GT(glm::length(moved), 0.01f);
  EXPECT_GT(glm::dot(glm::normalize(moved), glm::normalize(glm::vec3(2, 0.62f, 0))), 0.9f);
}

}  // namespace
}  // namespace zub
