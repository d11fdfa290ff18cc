// The computer's clinch tries and its choices on the ground.
#include "ai_fixture.h"

namespace zub::testing {
namespace {

class Grappling : public BrainRing {
 protected:
  // Opens the gates of a clinch try, so that a test can close one of them and see its effect.
  // load() has to come first because it builds the scene whose components are set here.
  void ready_to_clinch() {
    load();
    apart(1.0f);
    seconds_of_game(0.1f);  // the facing measures the distance
    AICombat& ai = *brain.combat;
    ai.GroundTimerF = 19.5f;
    ai.RandomGroundF = 100;
    ai.GroundFighterInt = 1;
    ai.NoAttacksAIBool2 = true;  // keeps its strikes out of the way
    c.input->tally.TotalPunches = 61;
    player.health->SpecialGenerationList = {"P", "CD"};
  }
};

// The first half keeps the punch gate shut, and the timer simply runs on. The second half opens it
// but makes the draw fail: the wait is spent all the same, the timer drops below -29, and no
// clinch is counted.
TEST_F(Grappling, ATryNeedsTimeRangeAndPunchesAndResetsOnlyWhenItDraws) {
  ready_to_clinch();
  c.input->tally.TotalPunches = 60;  // not more than 60 / class 1
  seconds_of_game(0.2f);
  EXPECT_GT(brain.combat->GroundTimerF, 19.5f);
  brain.combat->RandomGroundF = 0;  // the draw never passes
  c.input->tally.TotalPunches = 61;
  seconds_of_game(0.1f);
  EXPECT_LT(brain.combat->GroundTimerF, -29);
  EXPECT_EQ(brain.combat->ClinchTwice2, 0);
}

TEST_F(Grappling, AClinchPullsThePlayerInOncePerRound) {
  struct Case {
    const char* kind;
    int computer_code, player_code;
    float apart;
  };
  for (Case k : {Case{"CD", 200, 201, 0.8f}, {"CK", 202, 203, 0.95f}}) {
    int started = 0;
    // The draw may fail, so a fresh scene is set up for every attempt until one clinch starts.
    // Thirty attempts make it very unlikely that a working clinch never shows.
    for (int attempt = 0; attempt < 30 && !started; ++attempt) {  // 45 % a try at most
      ready_to_clinch();
      player.health->SpecialGenerationList = {k.kind};
      glm::vec3 player_at = player.root->position();
      seconds_of_game(0.1f);
      if (brain.combat->ClinchTwice2 == 0) continue;
      ++started;
      EXPECT_EQ(computer.animator->get_integer("SubmissionInt"), k.computer_code);
      EXPECT_EQ(player.animator->get_integer("SubmissionInt"), k.player_code);
      EXPECT_NEAR(glm::length(computer.root->position() - player.root->position()), k.apart, 1e-4f);
      // The player stays where it was; it is the computer that is moved to the clinch distance,
      // 0.8 m or 0.95 m.
      EXPECT_NEAR(glm::length(player.root->position() - player_at), 0, 1e-4f);
      EXPECT_FALSE(brain.movement->enabled());
      EXPECT_FALSE(touch->enabled());
      EXPECT_TRUE(brain.combat->NoEventBool);
      // A second try in the same round starts nothing, whatever it draws.
      brain.combat->NoEventBool = false;
      // The timer goes back to its ready value, so the wait is not what holds the second try back.
      brain.combat->GroundTimerF = 19.5f;
      seconds_of_game(0.1f);
      EXPECT_EQ(brain.combat->ClinchTwice2, 1);
    }
    EXPECT_EQ(started, 1) << k.kind;
  }
}

// Replaces the four ground moves with recorders and calls ON_GroundAI directly, so the pick is the
// one set here and not a random draw. The player's state on layer 5, Grappling, is the opposite
// role: IdleDefender when the computer is on top.
TEST_F(Grappling, GroundChoicesByPositionAndReadiness) {
  struct Case {
    int pick;
    bool top, ready;
    const char* player_state;
    const char* move;  // what it does; "" for nothing
  };
  const Case cases[] = {
      {1, false, true, "IdleAttacker", "regular"},    {2, false, false, "IdleAttacker", "regular"},
      {2, false, true, "IdleAttacker", "submission"}, {2, false, true, "New State", ""},
      {1, true, true, "IdleDefender", "hammer"},      {2, true, true, "IdleDefender", "elbow"},
      {1, true, false, "IdleDefender", "regular"},
  };
  for (const Case& k : cases) {
    load();
    std::string done;
    ComputerGroundMoves& m = brain.combat->ground_moves;
    m.regular_attack = [&] { done = "regular"; };
    m.hammer = [&] { done = "hammer"; };
    m.elbow = [&] { done = "elbow"; };
    m.submission = [&] { done = "submission"; };
    player.animator->play(k.player_state, 5);
    frames(1);
    brain.combat->RandomAttack = k.pick;
    brain.combat->AI_IsON_TOP_Ground_Bool = k.top;
    // Eight makes a special ready and seven is one short. From below with pick 2, eight gives the
    // submission and seven the regular attack.
    brain.combat->SpecialAttackPunches = k.ready ? 8 : 7;
    brain.combat->ON_GroundAI();
    EXPECT_EQ(done, k.move) << k.pick << k.top << k.ready << k.player_state;
    // Comparing with a std::string compares the text, not the pointers. When no move was made, the
    // readiness must not be spent either, so it is still 8.
    if (k.move == std::string()) {
      EXPECT_EQ(brain.combat->SpecialAttackPunches, 8);
    }
  }
}

TEST_F(Grappling, ThreeSpecialsOnTopPauseTheGroundAttacks) {
  load();
  player.animator->play("IdleDefender", 5);
  frames(1);
  AICombat& ai = *brain.combat;
  ai.AI_IsON_TOP_Ground_Bool = true;
  for (int i = 0; i < 3; ++i) {
    // The readiness is refilled on every pass because a special uses it up.
    ai.SpecialAttackPunches = 8;
    ai.RandomAttack = 1;
    ai.ON_GroundAI();
  }
  EXPECT_TRUE(ai.DeactivateGroundForNow);
  EXPECT_EQ(ai.Submission_ON_TopCounter, 0);
  EXPECT_EQ(ai.AttackTimer, -3);
  // Each ground blow the player takes makes a special more ready.
  player.health->seams.computer_ground_blow_taken();
  // A value of exactly 1 also shows that the third special had left the readiness at 0.
  EXPECT_EQ(ai.SpecialAttackPunches, 1);
}

}  // namespace
}  // namespace zub::testing
