// The time-driven half of the life model on the real frame clock: the critical counter and its stun,
// the return of recoverable damage, stamina and the computer's counter-attack.
#include "ring_fixture.h"

namespace zub {
namespace {

using testing::Ring;
using CriticalState = Ring;

// Clean blows that cost almost nothing, so that only the counter matters.
void taps(Ring& ring, HealthScript& victim, int n) {
  (void)ring;
  // With no damage queued, a punch costs only the flat part of the standing rule, 15 life, so 12
  // taps take about 180 of 1000 and life does not decide the outcome.
  for (int i = 0; i < n; ++i) {
    victim.LifeFloat = 0;
    victim.KOInt = victim.KOInteger = 1;
    victim.GetLife2();
  }
}

TEST_F(CriticalState, OverflowStunsForFiveSecondsAndLeavesTheCounterSixLower) {
  load();
  // Lowered so that the refill to 100 shows when the opponent is stunned.
  player.health->energy = 10;
  taps(*this, *computer.health, 11);
  EXPECT_FALSE(computer.health->CriticalDamageBool);
  taps(*this, *computer.health, 1);
  EXPECT_TRUE(computer.health->CriticalDamageBool);
  EXPECT_TRUE(computer.health->display.body_flashing);
  EXPECT_FLOAT_EQ(player.health->energy, 100);  // the opponent's second wind
  EXPECT_EQ(log.locks, std::vector<bool>{true});
  // The two waits bracket the five seconds: still stunned at 4.5, over at 5.3. The counter then
  // drops from 12 to 6 in one step, and the ordinary drain resumes from there.
  seconds_of_game(4.5f);
  EXPECT_TRUE(computer.health->CriticalDamageBool);
  EXPECT_EQ(computer.health->CriticalCounter, 12);  // no decay during the stun
  seconds_of_game(0.8f);
  EXPECT_FALSE(computer.health->CriticalDamageBool);
  EXPECT_EQ(computer.health->CriticalCounter, 6);
  EXPECT_EQ(log.locks, (std::vector<bool>{true, false}));
  seconds_of_game(1.5f);
  EXPECT_EQ(computer.health->CriticalCounter, 5);
}

TEST_F(CriticalState, SevenBlowsInAStunKnockOutAndSixDoNot) {
  for (int blows : {6, 7}) {
    // Loading builds fresh fighters but leaves the log alone, so the decisions of the first round
    // would count in the second.
    log = {};
    load();
    taps(*this, *computer.health, 12);
    // The first 12 taps bring on the stun; the blows after it are the ones counted towards the
    // knockout, which is reported through decide_fight.
    taps(*this, *computer.health, blows);
    EXPECT_EQ(log.decisions.size(), blows == 7 ? 1u : 0u) << blows;
  }
}

TEST_F(CriticalState, AClinchBlowCountsMoreAndCanStunAtOnce) {
  load();
  // The attacker's state decides, not the victim's. Layer 5 is Grappling.
  player.animator->play("ClinchAttack", 5);
  // Starts at 10, still below the limit. The clinch blow lifts it to 14, where a plain tap would
  // give 11 and no stun. On the player the same kind of blow adds 3.
  computer.health->CriticalCounter = computer.health->MaxStepsCounter - 1;
  taps(*this, *computer.health, 1);
  EXPECT_EQ(computer.health->CriticalCounter, 14);
  EXPECT_TRUE(computer.health->CriticalDamageBool);
  computer.animator->play("ClinchAttack", 5);
  taps(*this, *player.health, 1);
  EXPECT_EQ(player.health->CriticalCounter, 3);
}

TEST_F(CriticalState, TheCounterDrainsOnGameTime) {
  // Replaces the scene registered by SetUp. The value has to be set after build() creates the
  // fighters and before they run, hence inside the builder.
  Engine::register_scene("Ring", [this](Scene& scene) {
    build(scene);
    computer.health->critcialMultiplayerregen = 0.65f;  // one point a second on the computer
  });
  load();
  // At half speed 1.1 game seconds last 2.2 real ones, so a drain on real time would already have
  // taken two points from the computer.
  engine.time().time_scale = 0.5f;
  computer.health->CriticalCounter = 3;
  player.health->CriticalCounter = 3;
  seconds_of_game(1.1f);
  EXPECT_EQ(computer.health->CriticalCounter, 2);
  EXPECT_EQ(player.health->CriticalCounter, 3);
  seconds_of_game(0.6f);
  EXPECT_EQ(player.health->CriticalCounter, 2);
  // The tint is the counter as a share of MaxStepsCounter, here 2 of 11.
  EXPECT_FLOAT_EQ(player.health->display.body_tint, 2.0f / 11);
}

using Recovery = Ring;

TEST_F(Recovery, ComesBackTwoSecondsOfGameTimeAfterTheLastBlow) {
  load();
  engine.time().time_scale = 0.5f;
  // Costs 125 life and puts 46 in the pool, so life can climb back from 875 to 921 at most.
  blow(computer, -100, 1);
  seconds_of_game(1.9f);
  EXPECT_FLOAT_EQ(computer.health->life, 875);
  seconds_of_game(0.3f);
  EXPECT_GT(computer.health->life, 875);
  seconds_of_game(10);
  EXPECT_NEAR(computer.health->life, 921, 0.01f);  // all of the pool, no more
  EXPECT_FLOAT_EQ(computer.health->RecorveryDamage, 0);
}

TEST_F(Recovery, NeedsStaminaAboveTwenty) {
  Engine::register_scene("Ring", [this](Scene& scene) {
    build(scene);
    // Exactly 20 is not enough. The wait below is twice the usual delay, so a recovery would have
    // shown.
    computer.health->StartEnergy = 20;
  });
  load();
  blow(computer, -100, 1);
  seconds_of_game(4);
  EXPECT_FLOAT_EQ(computer.health->life, 875);
}

TEST_F(Recovery, TheTutorialHealsEveryHalfSecondAndKeepsNoPool) {
  Engine::register_scene("Ring", [this](Scene& scene) {
    build(scene);
    player.health->TutorialBool = true;
  });
  load();
  // The blow costs 1.1 x 500 + 15 = 565 and leaves 435. Each half second then gives 300: 735
  // first, then 1035, held at the full 1000.
  blow(player, -500, 1);
  EXPECT_FLOAT_EQ(player.health->RecorveryDamage, 0);
  seconds_of_game(0.55f);
  EXPECT_FLOAT_EQ(player.health->life, 735);
  seconds_of_game(0.5f);
  EXPECT_FLOAT_EQ(player.health->life, 1000);
}

using Stamina = Ring;

TEST_F(Stamina, AttacksSpendAndTheCurveRefills) {
  load();
  player.health->GetEnergy(-10);
  computer.health->GetEnergy(-20);
  // From 100, the player pays 10 x 1.9 = 19 and the computer 20 x 1.5 = 30.
  EXPECT_FLOAT_EQ(player.health->energy, 81);
  EXPECT_FLOAT_EQ(computer.health->energy, 70);
  // A cost above what is left stops at 0 instead of going negative, and the refill starts from
  // there.
  player.health->GetEnergy(-1000);
  EXPECT_FLOAT_EQ(player.health->energy, 0);
  seconds_of_game(1);
  EXPECT_GT(player.health->energy, 0);
  EXPECT_EQ(player.health->display.EnergyText.empty(), false);
}

TEST_F(Stamina, TheComputerCountersAfterEveryThirdBlow) {
  load();
  computer.animator->set_bool("BlockUp", true);
  blow(computer, -1, 1);  // blocked blows count too
  computer.animator->set_bool("BlockUp", false);
  blow(computer, -1, 1);
  // The counter-attack is raised by a frame and not inside the blow, so a frame has to run before
  // the log is read, here and after the third blow.
  frames(1);
  EXPECT_TRUE(log.counters.empty());
  blow(computer, -1, 1);
  frames(1);
  ASSERT_EQ(log.counters.size(), 1u);
  // Either of the two attack ids is accepted.
  EXPECT_TRUE(log.counters[0] == 19 || log.counters[0] == 20);
  blow(player, -1, 1);
  blow(player, -1, 1);
  blow(player, -1, 1);
  frames(1);
  EXPECT_EQ(log.counters.size(), 1u);  // only the computer counters
}

}  // namespace
}  // namespace zub
