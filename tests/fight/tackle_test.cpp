// The ground game on the two fighters of the ring fixture, with a grappling layer that has the ground
// game's states, and the screen objects as plain objects.
#include "fight/tackle.h"

#include <gtest/gtest.h>

#include <string>

#include "fight/corner_mini_game.h"
#include "platform/animation/animator.h"
#include "platform/animation/controller_json.h"
#include "platform/physics/rigidbody.h"
#include "ring_fixture.h"

namespace zub::testing {
namespace {

// The static builds the controller on the first call and hands the same one out afterwards, so
// both fighters share it. Layer order matters: L0 to L4 and L7 are named after their place from
// zero, which puts Grappling at 5 and Ground at 8. A layer added in the middle would shift those
// behind it.
std::shared_ptr<const Controller> ground_controller() {
  static std::shared_ptr<const Controller> controller = [] {
    std::string grappling;
    // The comma goes in front of each name but the first, because JSON allows none after the last.
    // A test that plays another grappling state needs its name added here.
    for (const char* s : {"New State", "IdleAttacker", "GroundHammerRight", "Ground_RightJab",
                          "RightPunchDefender", "Guitine Attacker Idle", "GuitineDefenderIdle"})
      grappling += std::string(grappling.empty() ? "" : ",") + R"({"name": ")" + s + R"(", "loop": true})";
    // Speed starts at 1, neither 1.1 nor 0.9, so the stand-up test can tell a written speed from
    // the default.
    std::string json = R"({"name": "Ground", "parameters": [
        {"name": "Attack", "type": "int"}, {"name": "Passiv", "type": "int"}, {"name": "KO", "type": "int"},
        {"name": "SubmissionInt", "type": "int"}, {"name": "GroundInt", "type": "int"},
        {"name": "Speed", "type": "float", "default": 1}, {"name": "IdleFloat", "type": "float"},
        {"name": "BlockUp", "type": "bool"}, {"name": "RejectTacle", "type": "bool"}],
      "layers": [{"name": "L0", "states": [{"name": "Stance", "loop": true}]},
                 {"name": "L1", "states": [{"name": "Idle", "loop": true}]},
                 {"name": "L2", "states": [{"name": "NoAttack", "loop": true}]},
                 {"name": "L3", "states": [{"name": "Free", "loop": true}]},
                 {"name": "L4", "states": [{"name": "NoPassiv", "loop": true}]},
                 {"name": "Grappling", "states": [)" +
                       grappling + R"(]},
                 {"name": "Guard", "states": [{"name": "NoBlock", "loop": true}]},
                 {"name": "L7", "states": [{"name": "Empty", "loop": true}]},
                 {"name": "Ground", "states": [{"name": "Empty", "loop": true}]}]})";
    return controller_from_json(json);
  }();
  return controller;
}

// Two components, one on each fighter, work on the same bar, buttons and ground bar, so a step
// taken on either shows in the shared objects. The pointers are null until extra() has run; the
// tests call load() before they use them.
class GroundGame : public Ring {
 protected:
  // The shared objects are created first because make_tackle copies their pointers; serve comes
  // last because it takes both components.
  void extra(Scene& scene) override {
    for (Fighter* f : {&player, &computer}) f->animator->set_controller(ground_controller());
    bar = scene.create("StruggleBar")->add<CornerMiniGame>();
    bar->Player_1 = player.root;
    bar->Player_2 = computer.root;
    stand_up_buttons = scene.create("Buttons");
    ground_bar = scene.create("GroundBar");
    ground_bar->set_active(false);
    mine = make_tackle(player, false);
    theirs = make_tackle(computer, true);
    Tackle::serve(bar->seams, mine, theirs);
  }
  // The animators are seen from the component's own fighter, own first and opponent second. The
  // objects and speeds are not: Player1GO is the player on both components, and Player1SpeedF is
  // 1.1 on both.
  Tackle* make_tackle(Fighter& f, bool ai) {
    auto* t = f.root->add<Tackle>();
    t->AiBool = ai;
    t->Player1AnimC = f.animator;
    t->Player2AnimC = (ai ? player : computer).animator;
    t->Player1GO = player.root;
    t->Player2GO = computer.root;
    t->Player1SpeedF = 1.1f;
    t->Player2SpeedF = 0.9f;
    t->MiniGame = bar;
    t->AllButtonsGO = stand_up_buttons;
    t->GroundBarGO = ground_bar;
    // The flag is read at each call, so a test can end the round while a delayed step is waiting.
    t->seams.between_rounds = [this] { return between_rounds; };
    return t;
  }
  void in_grappling_state(Fighter& f, const char* state) { f.animator->play(state, kGrapplingLayer); }

  CornerMiniGame* bar = nullptr;
  Tackle *mine = nullptr, *theirs = nullptr;
  Object *stand_up_buttons = nullptr, *ground_bar = nullptr;
  bool between_rounds = false;
};

TEST_F(GroundGame, ALandedTakedownNeverFinishesAndLaysBothDown) {
  load();
  computer.health->life = 50;
  mine->TakeDownDamageF = {200, 0, 0};
  mine->TakeDownDamage(0);
  mine->ActivateGroundLogic();
  // A damage of 200 against a life of 50 would leave nothing; the takedown stops at 10.
  EXPECT_FLOAT_EQ(computer.health->life, 10);
  // This flag speaks of the player on both components, while on_top() speaks of the component's
  // own fighter. That is why the flag is false twice here and on_top() differs.
  EXPECT_FALSE(mine->Player1_LAY_On_Ground_Bool);
  EXPECT_FALSE(theirs->Player1_LAY_On_Ground_Bool);
  EXPECT_TRUE(mine->on_top());
  EXPECT_FALSE(theirs->on_top());
  EXPECT_FLOAT_EQ(player.root->position().y, kGroundHeight);
  EXPECT_FLOAT_EQ(computer.root->position().y, kGroundHeight);
  EXPECT_FLOAT_EQ(player.animator->layer_weight(kGroundLayer), kGroundLayerWeight);
  EXPECT_TRUE(ground_bar->active_self());
  EXPECT_FALSE(stand_up_buttons->active_self());

  // The computer's takedown puts the player at the bottom, on both components.
  theirs->ActivateGroundLogic();
  EXPECT_TRUE(mine->Player1_LAY_On_Ground_Bool);
  EXPECT_FALSE(mine->on_top());
  EXPECT_TRUE(theirs->on_top());
}

TEST_F(GroundGame, BlowDamageFollowsTheGrapplingState) {
  load();
  mine->Damage_RegularPunches = 50;
  mine->MultiplyDmgValue = -1.2f;
  mine->Damage_RightGroundHammer = 80;
  struct Case {
    const char* state;
    float damage;
  };
  // The jab gives 50 * -1.2 = -60 and "RightPunchDefender" half of that, -30. The hammer gives its
  // own 80 negated, without the 1.2 that would make it -96. The last case repeats the value of the
  // one before it, so the order of the rows counts.
  const Case cases[] = {{"Ground_RightJab", -60},
                        {"RightPunchDefender", -30},
                        {"GroundHammerRight", -80},
                        {"New State", -80}};  // outside the list: the last blow's damage again
  for (const Case& c : cases) {
    in_grappling_state(player, c.state);
    frames(1);
    mine->CheckDamageValue();
    EXPECT_FLOAT_EQ(mine->DamageValue2, c.damage) << c.state;
  }

  // A blow in the clinch hold that the player started, the bar half full.
  mine->MultiplyDmgValue = -1;
  bar->Player1_Started_Clinch = true;
  bar->MaxSizeF = 1;
  bar->height = 0.5f;
  const float before = computer.health->life;
  mine->Player1GroundAttack(700);
  EXPECT_FLOAT_EQ(computer.health->LifeFloat, -100);
  EXPECT_LT(computer.health->life, before);
}

TEST_F(GroundGame, SubmissionsWalkTheListAndTheTutorialAlwaysChokes) {
  load();
  // Entries are not event numbers: entry 1 gives event 1, but entry 3 gives event 4. Four calls on
  // two entries also show the walk starting over at the end.
  mine->SubmissionList = {1, 3};
  std::vector<int> holds;
  for (int i = 0; i < 4; ++i) {
    mine->RandomSubmission();
    holds.push_back(bar->SubmissionEventInt);
  }
  EXPECT_EQ(holds, (std::vector<int>{1, 4, 1, 4}));
  mine->TutorialBool = true;
  mine->SubmissionList = {1};
  mine->RandomSubmission();
  EXPECT_EQ(bar->SubmissionEventInt, 4);
  mine->TutorialBool = false;
  mine->SubmissionList.clear();
  bar->SubmissionEventInt = 0;
  mine->RandomSubmission();  // an empty list does nothing
  EXPECT_EQ(bar->SubmissionEventInt, 0);
}

TEST_F(GroundGame, AHoldStartedAtTheRoundsEndNeverStartsItsContest) {
  load();
  mine->Submission1();
  EXPECT_TRUE(bar->ArmBarBool);
  // The flag changes after the hold has begun, so the waiting contest must heed a round that ends
  // during the delay. The second hold waits just as long with the round on, which shows that the
  // time was enough.
  between_rounds = true;
  seconds_of_game(kHoldContestDelay + 0.5f);
  EXPECT_FALSE(bar->showing());
  between_rounds = false;
  mine->Submission4();
  seconds_of_game(kHoldContestDelay + 0.5f);
  EXPECT_TRUE(bar->showing());
}

TEST_F(GroundGame, ResetPicksItsExitByTheGrapplingState) {
  load();
  struct Case {
    const char* state;
    bool both_alive;
    int submission_int;
    float rotation_delay;
  };
  // The exit depends on the state and on who is still alive. From "Guitine Attacker Idle" two
  // living fighters stand up with a rotation delay of 0.75; with the computer out the same state
  // gives kExitToGround and kNeverFacing.
  const Case cases[] = {
      {"GroundHammerRight", true, kExitToStandUp, 0},  // not among the ground idles
      {"New State", false, kExitToGround, kNeverFacing},
      {"IdleAttacker", false, kExitTopFinished, kNeverFacing},  // the player on top, the computer out
      {"Guitine Attacker Idle", true, kExitToStandUp, 0.75f},
      {"Guitine Attacker Idle", false, kExitToGround, kNeverFacing},
  };
  for (const Case& c : cases) {
    // Cleared for each case, so a value left by the case before cannot pass for this one's.
    player.animator->set_integer("SubmissionInt", 0);
    computer.health->life = c.both_alive ? 500 : 0;
    in_grappling_state(player, c.state);
    frames(1);
    mine->DeactivateGround();
    EXPECT_EQ(player.animator->get_integer("SubmissionInt"), c.submission_int) << c.state;
    EXPECT_FLOAT_EQ(mine->RotationDelayF, c.rotation_delay) << c.state;
    EXPECT_FLOAT_EQ(player.root->position().y, kStandingHeight);
  }
}

TEST_F(GroundGame, StandUpGivesEachHisSpeedAndTheFinaleKeepsTheButtonsHidden) {
  load();
  theirs->ActivateGroundLogic();
  theirs->GameOverBool = true;
  theirs->EndGround();
  // The computer's component ends the ground game, and its Player1AnimC is the computer's
  // animator. The speeds must still reach the right fighter: 1.1 the player, 0.9 the computer.
  EXPECT_FLOAT_EQ(player.animator->get_float("Speed"), 1.1f);
  EXPECT_FLOAT_EQ(computer.animator->get_float("Speed"), 0.9f);
  EXPECT_FALSE(ground_bar->active_self());
  EXPECT_FALSE(stand_up_buttons->active_self());
  EXPECT_FALSE(theirs->GameOverBool);
}

TEST_F(GroundGame, ADelayedStandUpIsLeftToTheRoundFlowWhenTheRoundEnds) {
  load();
  mine->ActivateGroundLogic();
  mine->EndGroundDelay(2);
  seconds_of_game(1);
  // The round ends one second into a wait of two, and the check comes at 2.5 seconds, after the
  // step fell due.
  between_rounds = true;
  seconds_of_game(1.5f);
  EXPECT_TRUE(ground_bar->active_self()) << "the stand-up did not run";
  between_rounds = false;
  mine->EndGroundDelay(2);
  seconds_of_game(2.5f);
  EXPECT_FALSE(ground_bar->active_self());
  EXPECT_TRUE(stand_up_buttons->active_self());
}

TEST_F(GroundGame, NoWaitingGroundStepRunsOnceTheFightIsDecided) {
  load();
  mine->ActivateGroundLogic();
  mine->EndGroundDelay(2);
  // between_rounds stays false here, so the decision alone has to stop the waiting step.
  player.health->decide();
  seconds_of_game(2.5f);
  EXPECT_TRUE(ground_bar->active_self()) << "the stand-up ran after the decision";
  EXPECT_FALSE(stand_up_buttons->active_self());
}

}  // namespace
}  // namespace zub::testing
