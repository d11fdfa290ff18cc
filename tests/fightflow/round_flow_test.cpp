// The clock, the cards and the decision together on a game-logic object, with the round break and
// the finale recorded through the seams.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fight/controller.h"
#include "fightflow/round_points.h"
#include "fightflow/round_timer.h"
#include "fightflow/winning_by_points.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/ui/text.h"

namespace zub {
namespace {

// Puts the clock, the cards and the decision on one object as in a fight, but replaces the work
// around them with seams that write to events and board. The tests read the order of calls from
// events. The scene callback refills the raw pointers at each load, so pointers from an earlier
// load must not be kept.
class RoundFlow : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::register_scene("Rounds", [this](Scene& scene) {
      Object* logic = scene.create("GameLogic");
      controller = logic->add<fight::Controller>();
      decision = logic->add<WinningByPoints>();
      points = logic->add<RoundPoints>();
      timer = logic->add<RoundTimer>();
      timer->RoundTimerText = scene.create("Clock")->add<Text>();
      timer->RoundsText = scene.create("Rounds")->add<Text>();
      timer->controllerscript = controller;
      // Left-over scene values: the first round runs like the others all the same.
      timer->clock.SpeedTime = 7;
      timer->clock.TimeInt = 2;
      for (int i = 0; i < 3; ++i) {
        Object* one = scene.create("P1Card");
        Object* two = scene.create("P2Card");
        // The cards start hidden, so that a test can see that writing a card also shows it.
        one->set_active(false);
        two->set_active(false);
        points->RoundsTextPlayer1.push_back(one->add<Text>());
        points->RoundsTextPlayer2.push_back(two->add<Text>());
      }
      RoundSeams& s = decision->seams;
      s.next_round = [this] { events.push_back("break"); };
      s.tapping = [this] { events.push_back("tapping"); };
      s.bell = [this] { events.push_back("bell"); };
      s.logo_sound = [this] { events.push_back("logo"); };
      // Asked at the moment of the decision, so a test may set the flag after SetUp.
      s.computer_on_ground = [this] { return computer_on_ground; };
      s.end_ground_phase = [this] { events.push_back("stand up"); };
      s.points_to_board = [this](int p1, int p2) { board = {p1, p2}; };
      s.decision_finale = [this](bool player_wins) {
        events.push_back(player_wins ? "player wins" : "opponent wins");
      };
    });
    engine.load_scene_now("Rounds");
    // One frame lets the components start, which replaces the left-over clock values before a test
    // begins to count.
    engine.frame(false);
  }
  // Frames until the clock switches itself off, at most a few minutes of game time.
  int run_round() {
    int n = 0;
    // The limit of 24000 frames, 400 seconds, keeps a clock that never stops from hanging the
    // test. If the timer is already disabled, the result is 0 at once.
    while (timer->enabled() && n < 60 * 400) {
      engine.frame(false);
      ++n;
    }
    return n;
  }
  // The round break's work at a round end: the card, then five minutes on the clock, and the fight on.
  void round_break(bool player_won) {
    // The next_round seam only records its call, so tests must do this between two rounds; without
    // it the timer stays disabled and the next run_round plays nothing.
    points->CalcRoundText2(player_won, 0, 0);
    timer->ResetTimer();
    timer->set_enabled(true);
  }

  Engine engine;
  fight::Controller* controller = nullptr;
  WinningByPoints* decision = nullptr;
  RoundPoints* points = nullptr;
  RoundTimer* timer = nullptr;
  std::vector<std::string> events;
  std::vector<int> board;
  bool computer_on_ground = false;
};

TEST_F(RoundFlow, EveryRoundRunsTheSameClockAndEndsInTheBreak) {
  int first = run_round();
  EXPECT_EQ(events, (std::vector<std::string>{"tapping", "break"}));
  EXPECT_EQ(timer->RoundsInt1, 2);
  EXPECT_EQ(timer->RoundsText->text, "Round: 2");
  // The display is back at the full five minutes as soon as the round has ended, before
  // round_break resets the timer.
  EXPECT_EQ(timer->RoundTimerText->text, "5:00");
  EXPECT_FALSE(controller->NotCloseToTheEndOfTheRound);
  round_break(true);
  int second = run_round();
  // Frame counts are compared with a tolerance of two, which would expose a first round still
  // running on the scene's speed of 7 or its two minutes.
  EXPECT_NEAR(first, second, 2);
  EXPECT_NEAR(first / 60.0f, 288.04f / kRoundSpeed + 9.51f, 0.2f);
}

TEST_F(RoundFlow, DecisionAfterTheThirdRoundStopsTheFightAndNamesTheWinner) {
  struct Case {
    bool first, second;
    std::vector<int> sums;
    const char* winner;
  };
  // The sums hold two cards only, since the third round ends in the decision before a card is
  // written for it. One round won and one lost gives 10 + 9 against 9 + 10, and this tie at 19
  // goes to the player.
  for (const Case& c :
       {Case{true, false, {19, 19}, "player wins"}, Case{false, false, {18, 20}, "opponent wins"},
        Case{true, true, {20, 18}, "player wins"}}) {
    // Loads the scene again for a new count of rounds and points. The fixture's events are not
    // reset by this, so they are cleared further down.
    SetUp();
    SCOPED_TRACE(c.winner);
    run_round();
    round_break(c.first);
    run_round();
    round_break(c.second);
    run_round();
    // Drops the tapping and the breaks of the three rounds, leaving just what the finale adds.
    events.clear();
    EXPECT_EQ(board, c.sums);
    EXPECT_FALSE(timer->enabled());
    EXPECT_FALSE(controller->enabled());
    EXPECT_EQ(timer->RoundsInt1, 4);
    // Three seconds and five spare frames: the logo sound and the named winner arrive during this
    // wait, in that order.
    for (int i = 0; i < 3 * 60 + 5; ++i) engine.frame(false);
    EXPECT_EQ(events, (std::vector<std::string>{"logo", c.winner}));
  }
}

TEST_F(RoundFlow, CardsShowTenNineLessTheKnockDowns) {
  struct Case {
    bool player_won;
    int player_downs, opponent_downs;
    const char *player, *opponent;
  };
  // The winner starts from 10 and the loser from 9, and each loses a point for a knock-down of his
  // own: with 1 and 2 downs the last case gives 10 - 1 = 9 and 9 - 2 = 7.
  std::vector<Case> cases = {{true, 0, 0, "10", "9"}, {false, 0, 0, "9", "10"}, {true, 1, 2, "9", "7"}};
  for (size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    points->CalcRoundText2(c.player_won, c.player_downs, c.opponent_downs);
    EXPECT_EQ(points->RoundsTextPlayer1[i]->text, c.player);
    EXPECT_EQ(points->RoundsTextPlayer2[i]->text, c.opponent);
    EXPECT_TRUE(points->RoundsTextPlayer1[i]->object().active_self());
  }
  // The points add up over the cards: 10 + 9 + 9 = 28 against 9 + 10 + 7 = 26.
  EXPECT_EQ(decision->Player1Points, 28);
  EXPECT_EQ(decision->Player2Points, 26);
  points->CalcRoundText2(true, 0, 0);  // a fourth card overwrites the third
  EXPECT_EQ(points->RoundCounter, 3);
  EXPECT_EQ(points->RoundsTextPlayer1[2]->text, "10");
}

TEST_F(RoundFlow, DecisionOnTheGroundStandsTheFightersUpFirst) {
  computer_on_ground = true;
  // No frame runs after this call, so both events come from WinPoints itself. The fighters must
  // stand before the bell rings.
  decision->WinPoints();
  EXPECT_EQ(events, (std::vector<std::string>{"stand up", "bell"}));
}

}  // namespace
}  // namespace zub
