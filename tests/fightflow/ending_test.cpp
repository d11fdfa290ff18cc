// The finale's roads, timed in real frames: a knockout, an end on the ground, a decision and the skip.
#include <gtest/gtest.h>

#include "../fighter/test_stores.h"
#include "fighter/game_modes.h"
#include "fighter/store_keys.h"
#include "fightflow/ending.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"

namespace zub {
namespace {

// Builds the smallest scene the finale can run in and replaces its outside calls with recorders,
// so a test can compare the order of announcements and ads. Times are counted at 60 frames to the
// second.
class Finale : public testing::WithStores {
 protected:
  void SetUp() override {
    WithStores::SetUp();
    Engine::register_scene("Finale", [this](Scene& scene) {
      ending = scene.create("GameLogic")->add<Ending>();
      ending->Player1GO = scene.create("Player1");
      ending->Player2GO = scene.create("Player2");
      ending->MainCamGO = scene.create("MainCam");
      // Every replay camera starts hidden, so one found active later was switched on by the
      // finale.
      for (auto& cam : ending->ReplayCamGO) {
        cam = scene.create("Replay");
        cam->set_active(false);
      }
      ending->LastCamGO = scene.create("LastCam");
      ending->EndingCamArenaView = scene.create("ArenaCam");
      ending->SkipGO = scene.create("Skip");
      ending->WinboardGO = scene.create("Board");
      ending->WinnerPlaceEndGO = scene.create("WinnerMark");
      ending->WinnerPlaceEndGO->set_position({1, 0, 2});
      for (Object* o : {ending->LastCamGO, ending->EndingCamArenaView, ending->SkipGO, ending->WinboardGO})
        o->set_active(false);
      ending->seams.stop_fighting = [this] { ++stops; };
      ending->seams.announce_ko = [this] { calls.push_back("ko"); };
      ending->seams.announce_decision = [this] { calls.push_back("decision"); };
      ending->seams.show_ad = [this] { calls.push_back("ad"); };
    });
    engine.load_scene_now("Finale");
  }
  // Real seconds until the board shows, with the views seen on the way.
  float run_to_board(float limit = 60) {
    int frames = 0;
    // The board starts hidden and its appearance ends the loop. If it never shows, the loop stops
    // after 60 * 60 = 3600 frames and returns 60, which fails the timing checks. A view is noted
    // only when it differs from the last one, so several replays in a row count as one entry.
    while (!ending->WinboardGO->active_self() && frames < limit * 60) {
      if (views.empty() || views.back() != ending->view()) views.push_back(ending->view());
      engine.frame(false);
      ++frames;
    }
    return frames / 60.0f;
  }
  Engine engine;
  Ending* ending = nullptr;
  int stops = 0;
  std::vector<std::string> calls;
  std::vector<Ending::View> views;
  using V = Ending::View;
};

TEST_F(Finale, AKnockoutPlaysEveryViewInSlowMotionAndASecondFinishChangesNothing) {
  ending->Player1WinsBool = true;
  ending->kind.KO_Bool = true;
  ending->StartEndScene(5);
  EXPECT_FLOAT_EQ(time().time_scale, kKnockoutTimeScale);
  // The winner is flipped before the second call, so the checks below would notice if the finale
  // picked its winner or last punch again.
  ending->Player1WinsBool = false;
  ending->StartEndScene(7);  // a blow that was still under way
  EXPECT_EQ(ending->LastPunchInt, 5);
  EXPECT_EQ(ending->WinnerPlayer, ending->Player1GO);
  // The views add up to this: 4.15 for the knockout, 7.7 dazed, three replays of 3.85, 5 in the
  // arena and 6 for the final view make 34.4 seconds.
  EXPECT_NEAR(run_to_board(), 34.4f, 0.3f);
  EXPECT_EQ(views, (std::vector<V>{V::knockout, V::dazed, V::replay, V::arena, V::last}));
  EXPECT_EQ(calls, (std::vector<std::string>{"ko"}));
  // Starting from an empty store the counter goes from 0 to 1 and no ad is shown, which is why
  // calls holds "ko" alone.
  EXPECT_EQ(prefs().get_int(keys::Shown_Ads), 1);
  EXPECT_FLOAT_EQ(time().time_scale, 1);
}

TEST_F(Finale, AnEndOnTheGroundGoesFromTheDazedViewToTheFinalView) {
  ending->kind.TKO_Bool = ending->kind.EndingOnGroundBool = true;
  ending->StartEndScene(200);
  // Without replays and arena, 4.15 + 7.7 + 6 gives about 17.9 seconds.
  EXPECT_NEAR(run_to_board(), 17.9f, 0.3f);
  EXPECT_EQ(views, (std::vector<V>{V::knockout, V::dazed, V::last}));
}

TEST_F(Finale, ADecisionGoesStraightToTheArenaThenTheFinalViewAndTheBoardWithTheSecondFightsAd) {
  // One fight is already counted, so this one shows the ad and sets the counter back to 0.
  prefs().set_int(keys::Shown_Ads, 1);
  ending->kind.WinnerByDecissionBool = true;
  ending->StartEndScene(0);
  // The arena is what the camera shows first, though the skip that led here showed the final view.
  EXPECT_TRUE(ending->EndingCamArenaView->active_self());
  EXPECT_FALSE(ending->LastCamGO->active_self());
  // Five seconds of arena and six of the final view.
  EXPECT_NEAR(run_to_board(), 11, 0.1f);
  EXPECT_EQ(views, (std::vector<V>{V::arena, V::last}));
  EXPECT_EQ(calls, (std::vector<std::string>{"decision", "ad"}));
  EXPECT_EQ(prefs().get_int(keys::Shown_Ads), 0);
}

TEST_F(Finale, SkippingDuringTheSecondReplayShowsTheFinalViewAtOnce) {
  ending->Player1WinsBool = true;
  ending->kind.KO_Bool = true;
  ending->StartEndScene(5);
  // The knockout (4.15 s), the dazed view (7.7 s) and the first replay (3.85 s) and a bit.
  for (int i = 0; i < static_cast<int>(17 * 60); ++i) engine.frame(false);
  // The first replay ends at 4.15 + 7.7 + 3.85 = 15.7 seconds, so after 17 the second has been
  // running for 1.3.
  ASSERT_EQ(ending->view(), V::replay);
  ASSERT_TRUE(ending->ReplayCamGO[1]->active_self());
  ending->SkipEnding();
  EXPECT_EQ(ending->view(), V::last);
  EXPECT_TRUE(ending->LastCamGO->active_self());
  EXPECT_FALSE(ending->ReplayCamGO[1]->active_self());
  // The skip must still put the winner on the mark, which the scene placed at (1, 0, 2).
  EXPECT_EQ(ending->Player1GO->position(), glm::vec3(1, 0, 2));
  // The final view runs its full six seconds from the skip, however much was played before it.
  EXPECT_NEAR(run_to_board(), 6, 0.1f);
  // None of the replays that were still to come may switch its camera back on during the final
  // view.
  for (Object* cam : ending->ReplayCamGO) EXPECT_FALSE(cam->active_self());
  // The 17 seconds above ran outside run_to_board, so the list starts with the view after the
  // skip.
  EXPECT_EQ(views, (std::vector<V>{V::last}));
}

// The stored stage is the one before the fight, and a career win reaches the next: 59 leads to 60
// and is big, 60 leads to 61 and is not, 129 leads to 130 and also shows the last stage. On a
// ladder the fight must be the final one and also the stage reached so far, so choosing opponent 4
// with 6 stored brings no celebration.
TEST_F(Finale, MilestoneCareerWinsAndLadderFinalsAreCelebratedBig) {
  struct Case {
    GameMode mode;
    int stored, selected;
    bool won, big, last_stage;
  };
  const Case cases[] = {
      {GameMode::Career, 59, 0, true, true, false},        {GameMode::Career, 60, 0, true, false, false},
      {GameMode::Career, 129, 0, true, true, true},        {GameMode::Career, 59, 0, false, false, false},
      {GameMode::LW_Challenge, 6, 6, true, true, false},   {GameMode::LW_Challenge, 5, 5, true, false, false},
      {GameMode::LW_Challenge, 6, 4, true, false, false},  {GameMode::LW_Tournament, 2, 2, true, true, false},
      {GameMode::MW_Tournament, 1, 1, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(game_mode_info(c.mode).name) + " " + std::to_string(c.stored));
    // Runs again for each case to get empty stores and a freshly loaded scene with a new Ending.
    // Everything stored or created for the case has to come after it, or it would be lost.
    SetUp();
    save_game_mode(c.mode);
    const GameModeInfo& info = game_mode_info(c.mode);
    if (c.mode == GameMode::Career) {
      prefs().set_string(keys::Current_Career_Fighter, "F");
      save_files().save(tag_path(files::career("F"), tags::CareerStage), c.stored);
    } else {
      save_files().save(tag_path(info.stage_file, tags::Stage), c.stored);
      // Tournaments and challenges keep the selected opponent under separate keys, so the case's
      // number must go to the one for its kind.
      prefs().set_int(info.kind == GameModeKind::tournament ? keys::My_Slected_Opponent_Stage_Tournament
                                                            : keys::My_Slected_Opponent_Stage,
                      c.selected);
    }
    Object* confetti = engine.active_scene()->create("Confetti");
    confetti->set_active(false);
    ending->BigCelebrationShow = {confetti};
    ending->BigCelebration_130 = engine.active_scene()->create("Stage130");
    ending->BigCelebration_130->set_active(false);
    ending->Player1WinsBool = c.won;
    ending->kind.WinnerByDecissionBool = true;
    ending->StartEndScene(0);
    // The duration does not matter here; the finale only has to run far enough for its celebration
    // to have begun.
    run_to_board();
    EXPECT_EQ(confetti->active_self(), c.big);
    EXPECT_EQ(ending->BigCelebration_130->active_self(), c.last_stage);
    // A lightweight challenge's final is marked as celebrated.
    EXPECT_EQ(prefs().get_int(keys::Challange_LW_Once), c.mode == GameMode::LW_Challenge && c.big ? 1 : 0);
  }
}

}  // namespace
}  // namespace zub
