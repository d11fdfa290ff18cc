// The older end path: the win stops the fight and hands it to the replays; the celebration and the
// win cameras follow on their own clock.
#include <gtest/gtest.h>

#include "fight/controller.h"
#include "fight/health_script.h"
#include "fight/input_script.h"
#include "fightflow/replay_cams.h"
#include "fightflow/replay_script.h"
#include "fightflow/round_timer.h"
#include "fightflow/start_script.h"
#include "fightflow/win_script.h"
#include "platform/animation/animator.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"

namespace zub {
namespace {

class OldEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::register_scene("OldEnd", [this](Scene& scene) {
      Object* logic = scene.create("GameLogic");
      win = logic->add<WinScript>();
      replay = logic->add<ReplayScript>();
      win->start = logic->add<StartScript>();
      win->controller = replay->controller = logic->add<fight::Controller>();
      win->round_timer = logic->add<RoundTimer>();
      win->replay = replay;
      replay->start = win->start;
      replay->win = win;
      for (int i = 0; i < 2; ++i) {
        Object* root = scene.create(i ? "Player2" : "Player1");
        fighters.inputs[i] = root->add<InputScript>();
        fighters.inputs[i]->set_enabled(false);
        fighters.healths[i] = root->add<HealthScript>();
      }
      win->fighters = replay->fighters = fighters;
      for (std::size_t i = 0; i < 3; ++i) {
        replay->ReplayCam[i] = hidden(scene, "Replay");
        replay->replay_cams[i] = replay->ReplayCam[i]->add<ReplayCams>();
      }
      win->OldCarema = replay->MainCamera = scene.create("MainCam");
      win->WinCamera1 = replay->WinCamera1 = hidden(scene, "WinCamera1");
      win->WinCamera2 = hidden(scene, "WinCamera2");
      win->BigBorderGO = win->HidePlayerBorder = scene.create("Bars");
      win->ButtonsGO = scene.create("Buttons");
      replay->CelebrationCamPlayerWin = hidden(scene, "CelebrationWin");
      replay->CelebrationCamPlayer1Loose = hidden(scene, "CelebrationLoose");
      replay->ParticlePapersGO = hidden(scene, "Papers");
    });
    engine.load_scene_now("OldEnd");
    engine.frame(false);
  }
  static Object* hidden(Scene& scene, const char* name) {
    Object* o = scene.create(name);
    o->set_active(false);
    return o;
  }
  void run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) engine.frame(false);
  }
  Engine engine;
  WinScript* win = nullptr;
  ReplayScript* replay = nullptr;
  OldEndFighters fighters;
};

TEST_F(OldEnd, AWinStopsTheFightThenTheCelebrationLeadsToTheWinCamerasInTurn) {
  win->Win(false);  // the computer's fighter is knocked out
  EXPECT_FALSE(win->start->enabled());
  EXPECT_FALSE(win->controller->enabled());
  EXPECT_FALSE(win->round_timer->enabled());
  EXPECT_FALSE(win->BigBorderGO->active_self());
  EXPECT_FALSE(win->ButtonsGO->active_self());
  // The replays take over: both fighters' inputs play the end, every replay camera knows the side.
  for (InputScript* input : fighters.inputs) EXPECT_TRUE(input->enabled());
  EXPECT_FALSE(replay->Playerbool);
  for (ReplayCams* cams : replay->replay_cams) EXPECT_FALSE(cams->Player1WinsBool);

  replay->SecondCam();
  EXPECT_TRUE(replay->ReplayCam[1]->active_self());
  replay->ThirdCam();
  EXPECT_FALSE(replay->ReplayCam[1]->active_self());
  EXPECT_TRUE(replay->ReplayCam[2]->active_self());

  replay->StartCelebration();
  run(3.1f);
  EXPECT_TRUE(replay->ParticlePapersGO->active_self());
  run(0.5f);  // the win sound, and the winner's camera in place of the replay and the fight camera
  EXPECT_TRUE(replay->CelebrationCamPlayerWin->active_self());
  EXPECT_FALSE(replay->CelebrationCamPlayer1Loose->active_self());
  EXPECT_FALSE(replay->ReplayCam[2]->active_self());
  EXPECT_FALSE(replay->MainCamera->active_self());
  run(3);  // the last camera: the celebration cameras off, the first win camera on and counting
  EXPECT_FALSE(replay->CelebrationCamPlayerWin->active_self());
  EXPECT_TRUE(win->WinCamera1->active_self());
  EXPECT_TRUE(win->StartWinBoardBool);
  EXPECT_TRUE(replay->CelebrateOnce);
  run(2.6f);
  EXPECT_FALSE(win->StartWinBoardBool);
  EXPECT_FALSE(win->HidePlayerBorder->active_self());
  EXPECT_FALSE(win->WinCamera2->active_self());
  run(2.6f);
  EXPECT_TRUE(win->WinCamera2->active_self());
  EXPECT_FALSE(win->WinCamera1->active_self());

  // Celebrated once: a second call changes nothing.
  win->WinCamera1->set_active(false);
  replay->StartCelebration();
  run(7);
  EXPECT_FALSE(win->WinCamera1->active_self());
}

}  // namespace
}  // namespace zub
