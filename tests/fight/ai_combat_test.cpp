// The computer's strikes, specials, counters and guard, in a ring with both fighters' components.
#include "ai_fixture.h"

namespace zub::testing {
namespace {

class Brain : public BrainRing {};

TEST_F(Brain, CloseStrikeWaitsLessTheMoreAggressiveItIs) {
  struct Case {
    float aggression;
    float after;  // the strike comes on the first pass once the timer exceeds this
  };
  for (Case c : {Case{0, 1.95f}, {1.35f, 0.6f}, {2.0f, 0}}) {
    load();
    apart(1.0f);
    brain.combat->MoreAgressivF = c.aggression;
    float t = seconds_to_first_strike(4);
    EXPECT_GT(t, c.after) << c.aggression;
    EXPECT_LE(t, c.after + 6 * frame_seconds) << c.aggression;
  }
}

TEST_F(Brain, FarStrikeNeedsItsOwnWaitAndEdgesGetNone) {
  load();
  apart(1.8f);
  brain.combat->MoreAgressivF = 0.5f;
  float t = seconds_to_first_strike(4);  // the far band's own wait, not the 1.55 s of the others
  EXPECT_GT(t, 1.7f);
  EXPECT_LE(t, 1.75f + 6 * frame_seconds);
  for (float edge : {1.25f, 1.65f, 2.0f}) {
    load();
    apart(edge);
    EXPECT_LT(seconds_to_first_strike(4), 0) << edge;
  }
}

TEST_F(Brain, NoStrikeWhileTiredStunnedOrThePlayerGrapples) {
  load();
  apart(1.0f);
  computer.health->energyRegen2 = 0;
  computer.health->energy = 20;
  frames(180);
  EXPECT_EQ(attack(), 0);
  EXPECT_TRUE(brain.combat->gotoncebelow20);
  computer.health->energy = 100;  // the timer kept running: the strike comes at once
  EXPECT_GT(seconds_to_first_strike(0.1f), 0);

  load();
  apart(1.0f);
  c.input->NoPunchesKnockedOn = true;
  EXPECT_LT(seconds_to_first_strike(3), 0);
  load();
  apart(1.0f);
  player.animator->play("IdleDefender", 5);
  EXPECT_LT(seconds_to_first_strike(3), 0);
}

TEST_F(Brain, BasicStrikesAlternateHandsAndCombosFollow) {
  load();
  apart(1.0f);
  brain.combat->RandomAttack = 1;  // jab, then combo 1
  brain.combat->CombatAI3();
  EXPECT_EQ(attack(), 1);
  EXPECT_TRUE(brain.combat->NoMoreAttack);
  seconds_of_game(0.3f);
  EXPECT_EQ(attack(), 4);  // the combo's jab, the other hand
  seconds_of_game(0.5f);
  EXPECT_GE(attack(), 1);
  EXPECT_LE(attack(), 7);
  EXPECT_FALSE(brain.combat->NoMoreAttack);
}

TEST_F(Brain, SpecialsArePacedByLandedStrikesAndCycle) {
  load();
  apart(1.0f);
  AICombat& ai = *brain.combat;
  ai.SuperPunchesF = {100, 108, 116};  // no strike of the animator plays 116
  c.input->tally.TotalPunches = 6;
  ai.RandomSuperHit();
  EXPECT_EQ(attack(), 100);
  EXPECT_EQ(c.input->tally.TotalPunches, 7);
  // The second needs five counted strikes, which seven are; the third needs ten.
  ai.RandomSuperHit();
  EXPECT_EQ(attack(), 108);
  ai.RandomSuperHit();
  EXPECT_TRUE(attack() == 1 || attack() == 4) << attack();
  EXPECT_EQ(ai.SuperPunchesCounter2, 2);
  c.input->tally.TotalPunches = 12;
  ai.RandomSuperHit();
  EXPECT_EQ(attack(), 100);  // back to the first, past the one it cannot play
  // A fighter without special kicks throws a jab instead.
  c.input->tally.TotalPunches = 40;
  ai.RandomSuperKick();
  EXPECT_TRUE(attack() == 1 || attack() == 4) << attack();
}

TEST_F(Brain, ThreeBlowsInARowBringACounter) {
  load();
  apart(1.0f);
  brain.combat->SuperPunchesF = {100};
  brain.combat->SuperKicksF = {22};
  c.input->tally.TotalPunches = 6;
  computer.health->seams.computer_counter(19);
  EXPECT_EQ(attack(), 100);
  computer.animator->set_integer("Attack", 0);
  brain.combat->SuperPunchesCounter2 = 0;
  computer.health->seams.computer_counter(20);
  EXPECT_EQ(attack(), 22);
  computer.animator->set_integer("Attack", 0);
  c.input->tally.TotalPunches = 5;
  brain.combat->guard_up();
  computer.health->seams.computer_counter(19);
  EXPECT_EQ(attack(), 0);
  EXPECT_FALSE(computer.animator->get_bool("BlockUp"));  // only the guard came down
  EXPECT_EQ(log.counters.size(), 3u);                    // the scene's own seam still hears each
}

TEST_F(Brain, PlayerStrikeEventsRaiseTheGuardByChanceAndItComesDown) {
  load();
  apart(3.0f);  // out of reach: no strike of its own lowers the guard
  brain.combat->Blockchance = 0;
  for (int i = 0; i < 50; ++i) p.input->HeadBlockBool();
  EXPECT_FALSE(computer.animator->get_bool("BlockUp"));
  brain.combat->Blockchance = 100;
  p.input->BodyBlockBool();
  EXPECT_TRUE(computer.animator->get_bool("BlockUp"));
  EXPECT_TRUE(brain.combat->BlockingBool);
  seconds_of_game(1.1f);
  EXPECT_TRUE(computer.animator->get_bool("BlockUp"));
  seconds_of_game(0.3f);
  EXPECT_FALSE(computer.animator->get_bool("BlockUp"));
  // The computer's own clips carry the same events; they give it nothing.
  c.input->HeadBlockBool();
  EXPECT_FALSE(computer.animator->get_bool("BlockUp"));
}

TEST_F(Brain, AStunLocksItAndAFinishStopsIt) {
  load();
  computer.health->seams.lock_attacks(true, true);
  EXPECT_TRUE(brain.combat->NoAttacksAIBool2);
  EXPECT_TRUE(brain.combat->knocked());
  computer.health->seams.lock_attacks(false, true);
  EXPECT_FALSE(brain.combat->knocked());
  EXPECT_FALSE(brain.combat->NoAttacksAIBool2);
  computer.health->seams.computer_stunned();
  EXPECT_EQ(brain.movement->StepCounter, 100);
  player.health->seams.stop_computer(true);
  EXPECT_FALSE(brain.movement->enabled());
  EXPECT_FALSE(brain.combat->enabled());
}

}  // namespace
}  // namespace zub::testing
