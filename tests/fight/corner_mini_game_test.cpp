// The struggle bar in a ring: taps on game time against the drain, the counters that carry from one
// contest to the next, the computer's clinch recovery and the seams that hear each outcome.
#include <fmt/format.h>

#include <string>
#include <vector>

#include "fight/corner_mini_game.h"
#include "platform/ui/image.h"
#include "ring_fixture.h"

namespace zub {
namespace {

using testing::Ring;

// Puts a struggle bar into the ring and turns each seam it calls into a short string in one list,
// so a test can compare which outcomes were reported and in what order.
class Bar : public Ring {
 protected:
  void extra(Scene& scene) override {
    Object* root = scene.create("StruggleBar");
    image = scene.create("Fill", root)->add<Image>();
    bar = root->add<CornerMiniGame>();
    bar->ProgressBarImg = image;
    bar->Player_1 = player.root;
    bar->Player_2 = computer.root;
    StruggleSeams& s = bar->seams;
    auto side = [](Side x) { return std::string(x == Side::player ? "player" : "computer"); };
    s.continue_ground = [this, side](Side x) { calls.push_back("continue " + side(x)); };
    s.continue_ground_delay = [this, side](Side x) { calls.push_back("continue later " + side(x)); };
    s.end_ground_delay = [this, side](Side x, float t) {
      // The delay is printed in its shortest form, so 1.4f reads "1.4" and the expected strings
      // can be written plainly.
      calls.push_back(fmt::format("end {} {}", side(x), t));
    };
    s.camera_shaking = [this](bool on) { calls.push_back(on ? "shake" : "still"); };
  }
  // Taps at a steady rate on game time until the bar hides or the seconds pass.
  void tap_for(float seconds, float taps_per_second) {
    float next_tap = 0;
    for (float t = 0; t < seconds && bar->showing(); t += frame_seconds) {
      // At most one tap falls in a frame. The due time grows from the previous due time and not
      // from t, so rounding to whole frames does not slow the rate: at five a second taps fall due
      // at 0, 0.2, 0.4 and so on.
      if (t >= next_tap) {
        bar->ButtonPushEnergy();
        next_tap += 1 / taps_per_second;
      }
      frames(1);
    }
  }

  CornerMiniGame* bar = nullptr;
  Image* image = nullptr;
  std::vector<std::string> calls;
};

// The first contest of each kind that taps decide, with the counter it starts at (1, 2 and 3): a
// person's five taps a second win it, two lose it.
TEST_F(Bar, FiveTapsASecondWinEachFirstContestAndTwoLoseIt) {
  struct Case {
    const char* name;
    void (CornerMiniGame::*start)();
    float rate;
    std::vector<std::string> outcome;
  };
  // The side in an outcome is the one whose takedown or hold it is, not the winner. A person who
  // wins against the computer's takedown therefore gives "end computer", and one who loses gives
  // "continue computer".
  const Case cases[] = {
      {"player's takedown", &CornerMiniGame::StartMiniGameTackleDown, 5, {"continue player"}},
      {"player's takedown", &CornerMiniGame::StartMiniGameTackleDown, 2, {"end player 1.4"}},
      {"computer's takedown", &CornerMiniGame::AI_TackleDown, 5, {"end computer 1.4"}},
      {"computer's takedown", &CornerMiniGame::AI_TackleDown, 2, {"continue computer"}},
      {"escape from below", &CornerMiniGame::StartContinueMiniGame_Player_On_Ground, 5, {"end player 1.25"}},
      {"escape from below", &CornerMiniGame::StartContinueMiniGame_Player_On_Ground, 2, {"continue player"}},
  };
  for (const Case& c : cases) {
    // A fresh ring for each case puts the counters back to their first values. The list of calls
    // belongs to the fixture and outlives the load, so it is cleared by hand.
    load();
    calls.clear();
    EXPECT_FALSE(bar->showing());
    (bar->*c.start)();
    EXPECT_TRUE(bar->showing());
    tap_for(3, c.rate);
    EXPECT_FALSE(bar->showing()) << c.name << " " << c.rate;
    EXPECT_EQ(calls, c.outcome) << c.name << " " << c.rate;
  }
  // +1 at the start, -2 on a loss, never below 0.
  load();
  bar->StartMiniGameTackleDown();
  tap_for(3, 2);
  EXPECT_EQ(bar->I_TackledownCounter, 0);
}

// Each contest, won by a burst of taps or lost to its time limit, tells the ground game its outcome.
TEST_F(Bar, EachContestReportsItsWinAndItsLoss) {
  struct Case {
    const char* name;
    void (CornerMiniGame::*start)();
    bool won;
    std::vector<std::string> outcome;
    int pose;  // SubmissionInt on both fighters afterwards, 0 when untouched
  };
  // The pose follows the hold: 501 where it continues, 500 where it ends, whoever won. Takedowns
  // leave the parameter at 0. Winning against the computer's submission reports two ends, the one
  // with 1.75 first.
  const std::vector<Case> cases = {
      {"computer's takedown", &CornerMiniGame::AI_TackleDown, true, {"end computer 1.4"}, 0},
      {"computer's takedown", &CornerMiniGame::AI_TackleDown, false, {"continue computer"}, 0},
      {"holding down", &CornerMiniGame::StartContinueMiniGame, true, {"continue later player"}, 501},
      {"holding down", &CornerMiniGame::StartContinueMiniGame, false, {"end player 1.75"}, 500},
      {"escape", &CornerMiniGame::StartContinueMiniGame_Player_On_Ground, true, {"end player 1.25"}, 500},
      {"escape", &CornerMiniGame::StartContinueMiniGame_Player_On_Ground, false, {"continue player"}, 501},
      {"computer's submission",
       &CornerMiniGame::StartMiniGameDMG_Player2,
       true,
       {"end computer 1.75", "end computer 0.75"},
       500},
      {"computer's submission", &CornerMiniGame::StartMiniGameDMG_Player2, false, {"end computer 0.75"}, 500},
  };
  for (const Case& c : cases) {
    load();
    calls.clear();
    (bar->*c.start)();
    // The burst runs without a frame between taps, so neither drain nor time limit can act, and
    // the cap of 20 makes a bar that fails to fill a failed check instead of an endless loop. A
    // loss needs 5.2 s without taps, longer than the limits of the contests listed.
    if (c.won)
      for (int i = 0; i < 20 && bar->showing(); ++i) bar->ButtonPushEnergy();
    else
      seconds_of_game(5.2f);
    SCOPED_TRACE(std::string(c.name) + (c.won ? " won" : " lost"));
    EXPECT_FALSE(bar->showing());
    EXPECT_EQ(calls, c.outcome);
    EXPECT_EQ(player.animator->get_integer("SubmissionInt"), c.pose);
    EXPECT_EQ(computer.animator->get_integer("SubmissionInt"), c.pose);
  }
}

TEST_F(Bar, TheEleventhTapOfTenFillsPastTheTopWithNoDrain) {
  load();
  bar->MaxSizeF = 200;
  bar->IntervallGet = 10;
  bar->SizeMultiplicator = 20;
  // The counter goes from -1 to 0 and serves as the drain's strength; drained() leaves the fill
  // unchanged at strength 0.
  bar->PlayerGetTackledContinue_Counter = -1;  // the start's +1 leaves no drain
  bar->StartContinueMiniGame();
  for (int i = 0; i < 10; ++i) bar->ButtonPushEnergy();
  // A bar filled exactly to the top has not won yet. The contest ends on the tap that goes beyond
  // it.
  EXPECT_TRUE(bar->PlayerGetTackledContinue);
  EXPECT_FLOAT_EQ(image->fill_amount, 1);
  bar->ButtonPushEnergy();
  EXPECT_FALSE(bar->PlayerGetTackledContinue);
  EXPECT_FALSE(bar->showing());
  EXPECT_EQ(calls, std::vector<std::string>{"continue later player"});
  EXPECT_EQ(player.animator->get_integer("SubmissionInt"), 501);
}

TEST_F(Bar, TheComputersClinchWithoutTapsEndsAtItsNineteenthRecoveryTick) {
  load();
  bar->Interval = 0.1f;  // so that the recovery cap comes before the time limit
  computer.health->life = 500;
  computer.health->CriticalCounter = 10;
  bar->StartStay_Clinch_Attacker(false);
  // The first clinch runs at 3, the value next_clinch_counter gives from 2.
  EXPECT_EQ(bar->ClinchInt_Player_Clinch_Attacker, 3);
  seconds_of_game(3.7f);
  EXPECT_FALSE(bar->Clich_Stay_Event);
  // Each tick gives back 1.25 * 1000 / 150, about 8.33 life, so nineteen ticks bring 500 to about
  // 658.3.
  EXPECT_NEAR(computer.health->life, 500 + 19 * 1.25f * 1000 / 150, 0.1f);
  EXPECT_LE(computer.health->CriticalCounter, 6);  // four, beside the counter's own decay
  EXPECT_EQ(calls, (std::vector<std::string>{"shake", "still", "end player 0.35"}));
}

TEST_F(Bar, EveryTapOfThePlayersSubmissionHurtsAndOnlyTheTimeLimitEndsIt) {
  load();
  bar->ArmBarBool = true;
  bar->ArmbarDmg_P1 = 20;
  bar->SubmissionEventInt = 1;
  bar->StartMiniGameDMG_Player1();
  // Starting the contest uses up the flag that chose the armbar, so it has to be set again before
  // another one.
  EXPECT_FALSE(bar->ArmBarBool);
  float before = computer.health->life;
  bar->ButtonPushEnergy();
  float one_tick = before - computer.health->life;
  EXPECT_GT(one_tick, 0);
  bar->ButtonPushEnergy();
  EXPECT_FLOAT_EQ(before - computer.health->life, 2 * one_tick);
  // The factor is swapped in while the contest runs and must count from the next tap. Damage so
  // far is stored first, so that the third tap is measured alone.
  bar->seams.damage_factor = [](Side side) { return side == Side::computer ? -2.0f : 0.0f; };
  float two_taps = before - computer.health->life;
  bar->ButtonPushEnergy();
  EXPECT_GT(before - computer.health->life - two_taps, 1.5f * one_tick);  // the ground game's factor counts
  // These bring the total to 21 taps, more than enough to fill the bar in the contests that taps
  // can win.
  for (int i = 0; i < 18; ++i) bar->ButtonPushEnergy();
  EXPECT_TRUE(bar->Player1_DMG_MiniGame);  // taps never end it
  EXPECT_TRUE(bar->showing());
  seconds_of_game(5.2f);
  EXPECT_FALSE(bar->Player1_DMG_MiniGame);
  EXPECT_FALSE(bar->showing());
  EXPECT_EQ(calls, std::vector<std::string>{"end player 1.95"});
}

TEST_F(Bar, TheTutorialsTakedownHasNoRealLimitAndAnIdleBarHidesAfterItsLimit) {
  load();
  bar->TutorialBool = true;
  bar->StartMiniGameTackleDown();
  seconds_of_game(10);
  EXPECT_TRUE(bar->PlayerTackleDown);
  bar->TutorialBool = false;
  // The reset drops the contest but leaves the bar on screen. It then hides by its own limit,
  // between 2.4 and 2.6 s later.
  bar->ResetMiniBarAll();
  EXPECT_FALSE(bar->PlayerTackleDown);
  EXPECT_TRUE(bar->showing());
  seconds_of_game(2.4f);
  EXPECT_TRUE(bar->showing());
  seconds_of_game(0.2f);
  EXPECT_FALSE(bar->showing());
}

TEST_F(Bar, ServesTheControllersContestStarts) {
  load();
  GrapplingSeams controller;
  // serve() fills the controller's callbacks with the bar's own starts, so the bar must outlive
  // any use of them.
  bar->serve(controller);
  controller.start_takedown_contest();
  EXPECT_TRUE(bar->PlayerTackleDown);
  controller.start_clinch_contest();
  EXPECT_TRUE(bar->Clich_Stay_Event);
  EXPECT_TRUE(bar->Player1_Started_Clinch);
  EXPECT_FLOAT_EQ(bar->CompleteEventTime, kClinchContest);
}

TEST(StruggleRules, CountersStepFromOneContestToTheNext) {
  std::vector<int> clinch{2}, escape{4};
  for (int i = 0; i < 4; ++i) {
    clinch.push_back(next_clinch_counter(clinch.back()));
    escape.push_back(next_escape_counter(escape.back()));
  }
  // The clinch counter climbs from 2 to 4 and wraps to 2, while the escape counter falls from 4 to
  // 1 and wraps to 4.
  EXPECT_EQ(clinch, (std::vector<int>{2, 3, 4, 2, 3}));
  EXPECT_EQ(escape, (std::vector<int>{4, 3, 2, 1, 4}));
  EXPECT_EQ(next_online_escape_counter(1, -1, 7), 7);
  EXPECT_EQ(next_online_escape_counter(3, 0, 7), 1);
  // A failed takedown takes 2 off: 1 would give -1 and is held at 0, 4 gives 2. With the second
  // argument true the result may go below 0.
  EXPECT_EQ(failed_takedown_counter(1, false, -1), 0);
  EXPECT_EQ(failed_takedown_counter(4, false, -1), 2);
  EXPECT_EQ(failed_takedown_counter(1, true, -1), -2);
}

TEST(StruggleRules, AStrengthOfZeroHoldsTheFillAndANegativeOneFillsIt) {
  EXPECT_FLOAT_EQ(drained(4, 10, 1, 0, kContestDrain), 4);
  EXPECT_GT(drained(4, 10, 1, -1, kContestDrain), 4);
  // The loss grows with how full the bar is: 4 / 10 * 2 * 0.85 = 0.68 leaves 3.32. A nearly empty
  // bar therefore drains slowly.
  EXPECT_FLOAT_EQ(drained(4, 10, 1, 2, kContestDrain), 4 - 4 / 10.0f * 2 * 0.85f);
}

}  // namespace
}  // namespace zub
