// The tutorial's driver on bare fighters and plain panel objects: the lessons' checks, the hints'
// freezes, the chain of panels and the reward paid once.
#include "tutorial/tutorial_script.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "fight/health_script.h"
#include "fight/input_script.h"
#include "fight/tackle.h"
#include "fighter/store_keys.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/storage/stores.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace zub {
namespace {

// Builds a scene with two fighters, the panels and the tutorial script, wired by hand. Tests call
// the script's methods as the buttons and fighters would, then run frames to let its waits pass.
class Tutorial : public ::testing::Test {
 protected:
  void SetUp() override {
    stores_ = memory_stores();
    // The stores must be in place before the scene loads, because the script writes to the
    // preferences when it starts.
    set_stores(stores_.get());
    Engine::register_scene("Customization", [](Scene&) {});
    Engine::register_scene("MainMenu", [](Scene&) {});
    Engine::register_scene("TutorialTest", [this](Scene& scene) {
      // Panels start hidden unless told otherwise. Lesson1 starts shown, so that a test can see
      // the step lesson hide it.
      auto panel = [&scene](const char* name, bool shown = false) {
        Object* o = scene.create(name);
        o->set_active(shown);
        return o;
      };
      auto icon = [&scene](const char* name) { return scene.create(name)->add<Image>(); };
      Object* player = scene.create("Player1");
      Object* computer = scene.create("Player2");
      player->add<HealthScript>();
      player->add<InputScript>();
      computer->add<HealthScript>()->AIBool = true;
      auto* theirs = computer->add<Tackle>();
      theirs->AiBool = true;
      theirs->Player1GO = player;
      theirs->Player2GO = computer;
      t = scene.create("Tutorial")->add<TutorialScript>();
      t->Player1GO = player;
      t->Player2GO = computer;
      t->Welcome_Border = panel("Welcome");
      t->Session1_Border_GO_1 = panel("Lesson1", true);
      t->Session1_Border_GO_2 = panel("Lesson2");
      t->WalkingGrpGO = panel("Walking");
      t->WalkForwardGO = icon("F");
      t->WalkBackwardGO = icon("B");
      t->WalkLeftGO = icon("L");
      t->WalkRightGO = icon("R");
      t->BLock_Text = scene.create("Blocks")->add<Text>();
      t->NextEvent_ClinchGO = panel("ClinchLesson");
      t->Knee_Clinch_Border_GO = panel("KneeLesson");
      t->Next_Event_Ground = panel("GroundLesson");
      t->NextEvent_ClinchGO_Hint = panel("ClinchHint");
      t->KNee_CLinch_Hints_GO = panel("KneeHint");
      t->AI_Tackled_Event_GO = panel("Tackled");
      t->Boost = panel("Boost");
      t->CoinsGO = panel("Coins");
      t->End_TutoriaL_GO = panel("End");
      t->Completed_10K_COins_GO = panel("Reward");
      // Stands in for switching the computer fighter and records only the second argument, whether
      // it may attack.
      t->seams.computer_active = [this](bool, bool combat) { computer_attacks = combat; };
    });
    engine.load_scene_now("TutorialTest");
    // One frame lets the script start, so every test begins with the welcome shown and the visit
    // stored.
    engine.frame(false);
  }
  void TearDown() override { set_stores(nullptr); }
  // Turns seconds into frames at 60 per second, so 0.7 gives 42. The added half rounds to the
  // nearest frame, since a product slightly below a whole number would otherwise lose one.
  void run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) engine.frame(false);
  }
  bool green(Image* icon) { return icon->color == glm::vec4(0, 1, 0, 1); }

  // Declared before the engine, so it is destroyed after it.
  std::unique_ptr<Stores> stores_;
  Engine engine;
  // Set by the scene's factory and owned by the scene: it must not be used once another scene has
  // loaded.
  TutorialScript* t = nullptr;
  bool computer_attacks = false;
};

TEST_F(Tutorial, StartShowsTheWelcomeAndMarksTheVisit) {
  EXPECT_TRUE(t->Welcome_Border->active_self());
  EXPECT_EQ(protected_prefs().get_int(keys::TutorialVisited), 1);
  EXPECT_TRUE(t->Player1GO->get<HealthScript>()->TutorialBool);
  EXPECT_EQ(t->Player1GO->get<InputScript>()->SuperPunchesF.at(2), 103);
}

TEST_F(Tutorial, StepLessonEndsOnceWithTheFourthDirection) {
  t->Session_Movment_1();
  EXPECT_FALSE(t->Session1_Border_GO_1->active_self());
  EXPECT_TRUE(t->WalkingGrpGO->active_self());
  t->RecieveResult_Moevemnt_Forward_1();
  // The repeat is deliberate. If calls were counted instead of directions, these four would end
  // the lesson with backward still undone.
  t->RecieveResult_Moevemnt_Forward_1();
  t->RecieveResult_Moevemnt_Left_1();
  t->RecieveResult_Moevemnt_Right_1();
  EXPECT_TRUE(green(t->WalkForwardGO));
  EXPECT_FALSE(green(t->WalkBackwardGO));
  run(1.5f);
  EXPECT_FALSE(t->Session1_Border_GO_2->active_self()) << "three directions end nothing";
  t->RecieveResult_Moevemnt_Backward_1();
  run(1.1f);
  EXPECT_FALSE(t->WalkingGrpGO->active_self());
  EXPECT_TRUE(t->Session1_Border_GO_2->active_self());
}

// Going straight to the second part shows its panel after a wait of between 0.5 and 1.1 s, and
// must not mark any direction as done.
TEST_F(Tutorial, SkippingTheFirstLessonSetsNoFlag) {
  t->Session_Movment_2();
  run(0.5f);
  EXPECT_FALSE(t->Session1_Border_GO_2->active_self());
  run(0.6f);
  EXPECT_TRUE(t->Session1_Border_GO_2->active_self());
  EXPECT_FALSE(t->ForwardBool || t->BackwardBool || t->LEftBool || t->RightBool);
}

TEST_F(Tutorial, BlocksAreCountedAndTheLessonEndsOnceAtThree) {
  t->Start_Blocking_Event();
  EXPECT_TRUE(computer_attacks);
  const char* texts[] = {"YOUR   BLOCKS   1/3", "YOUR   BLOCKS   2/3", "YOUR   BLOCKS   3/3",
                         "YOUR   BLOCKS   4/3"};
  // The count runs on past the goal, so a fourth block reads 4/3. It arrives before the wait after
  // the third has passed and must not upset the ending, which shows the clinch lesson and stops
  // the computer's attacks.
  for (const char* expected : texts) {
    t->RecievesBlocks();
    EXPECT_EQ(t->BLock_Text->text, expected);
  }
  run(1);
  EXPECT_TRUE(t->NextEvent_ClinchGO->active_self());
  EXPECT_FALSE(computer_attacks);
}

TEST_F(Tutorial, EachClinchStopsTheGameOnAHintThatCanBeClosed) {
  const char* hints[] = {"ClinchHint", "KneeHint", "KneeHint"};
  // The first clinch brings the clinch hint, and each later one the knee hint. Closing the hint
  // sets the time scale back to 1, so the next round starts with the game running.
  for (const char* expected : hints) {
    t->FreezeTutorial_Clinch();
    run(0.7f);
    EXPECT_EQ(engine.time().time_scale, 0);
    // If neither hint is open this picks the knee hint, and the next check then fails instead of
    // passing unnoticed.
    Object* shown =
        t->NextEvent_ClinchGO_Hint->active_self() ? t->NextEvent_ClinchGO_Hint : t->KNee_CLinch_Hints_GO;
    EXPECT_TRUE(shown->active_self());
    EXPECT_EQ(shown->name(), expected);
    t->ContinueWithClinch();
    EXPECT_EQ(engine.time().time_scale, 1);
    EXPECT_FALSE(shown->active_self());
  }
}

TEST_F(Tutorial, TheClinchLessonsLeadToTheKneeAndThenTheGround) {
  t->FreezeTutorial_Clinch();
  run(0.7f);
  t->ContinueWithClinch();
  // The same call ends both lessons and its target depends on how far the player is: the knee
  // panel after the first round, the ground panel after the second.
  t->EndOf_Clinch_Event_Tutorial();
  run(1.3f);
  EXPECT_TRUE(t->Knee_Clinch_Border_GO->active_self());
  t->FreezeTutorial_Clinch();
  run(0.7f);
  t->ContinueWithClinch();
  t->EndOf_Clinch_Event_Tutorial();
  run(1.3f);
  EXPECT_TRUE(t->Next_Event_Ground->active_self());
}

TEST_F(Tutorial, ASubmissionBeforeTheHammersSecondStepStopsTheEscape) {
  t->PressedHammer();
  // This wait ends between the two steps of the hammer's sequence. The second after the submission
  // gives a sequence that was not stopped time to show its panel and freeze the game.
  run(1.1f);
  t->PressedSubmission();
  run(1);
  EXPECT_FALSE(t->AI_Tackled_Event_GO->active_self());
  EXPECT_EQ(engine.time().time_scale, 1);
}

TEST_F(Tutorial, TheRewardIsPaidOnceAndTheExitGoesToTheEditor) {
  for (int pass = 0; pass < 2; ++pass) {
    // The panel is hidden by hand before each pass, so its state afterwards tells whether this
    // pass paid. The end panel opens both times, the reward only in the first.
    t->Completed_10K_COins_GO->set_active(false);
    t->Start_Coins();
    t->END_TUTORIAL();
    EXPECT_TRUE(t->End_TutoriaL_GO->active_self());
    EXPECT_EQ(t->Completed_10K_COins_GO->active_self(), pass == 0);
  }
  // The store began empty, so exactly one payment makes the balance equal to the constant; a
  // second would double it.
  EXPECT_EQ(protected_prefs().get_int(keys::Silver), kTutorialSilver);
  EXPECT_EQ(protected_prefs().get_int(keys::CompletedTutorial), 1);
  t->LoadLevel();
  // The scene change is checked after one more frame. The script belonged to the old scene, so
  // only the engine is asked from here on.
  engine.frame(false);
  EXPECT_EQ(engine.active_scene()->name(), "Customization");
}

}  // namespace
}  // namespace zub
