// The life model in a ring: blows, the guard, knockouts and the decided fight, ground blows.
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "ring_fixture.h"

namespace zub {
namespace {

using testing::Ring;

using HealthBlows = Ring;

TEST_F(HealthBlows, ABlowCostsLifeAndCountsForTheAttacker) {
  load();
  // Damage is passed as a negative number, and the last argument names the strike. This punch
  // costs 100 * 1.1 + 15 = 125 life, while the kick with id 14 below costs 115 for the same 100.
  blow(computer, -100, 1);
  EXPECT_FLOAT_EQ(computer.health->life, 875);
  EXPECT_FLOAT_EQ(computer.health->RecorveryDamage, 46);
  EXPECT_EQ(computer.health->display.LifeText, "875");
  blow(computer, -100, 14);
  EXPECT_FLOAT_EQ(computer.health->life, 760);
  // Hits, punches and kicks go to the attacker's tally, while the critical counter rises on the
  // fighter who was struck.
  EXPECT_EQ(player.tally.RoundHits, 2);
  EXPECT_EQ(player.tally.TotalPunches, 1);
  EXPECT_EQ(player.tally.TotalKicks, 1);
  EXPECT_EQ(computer.health->CriticalCounter, 2);
}

TEST_F(HealthBlows, TheRecoverablePoolStopsAtFifteenPercent) {
  load();
  for (int i = 0; i < 4; ++i) blow(computer, -300, 1);
  // Fifteen percent of the starting 1000 is 150, and further blows must not lift the pool above
  // it.
  EXPECT_FLOAT_EQ(computer.health->RecorveryDamage, 150);
}

TEST_F(HealthBlows, KicksInARowAreCountedAndAPunchResetsThem) {
  load();
  blow(computer, -1, 13);
  EXPECT_EQ(computer.health->HardKickCounter, 1);
  blow(computer, -1, 13);
  EXPECT_EQ(computer.health->HardKickCounter, 0);  // the crowd cheered
  blow(computer, -1, 13);
  // The punch sets the count back to 0, so the kick after it counts as a first one and leaves 1.
  // Without that reset it would be the second in a row and leave 0.
  blow(computer, -1, 2);
  blow(computer, -1, 13);
  EXPECT_EQ(computer.health->HardKickCounter, 1);
}

TEST_F(HealthBlows, TheSecondBlowOnAGuardBreaksIt) {
  load();
  computer.animator->set_bool("BlockUp", true);
  // A held guard absorbs the blow whole and counts a block for the defender. The next blow swaps
  // BlockUp for BlockBreaker, still at no cost in life, and the third lands in full. Blocked blows
  // do not raise the critical counter.
  blow(computer, -100, 1);
  EXPECT_FLOAT_EQ(computer.health->life, 1000);
  EXPECT_EQ(computer.tally.TotalBlocks, 1);
  EXPECT_TRUE(computer.animator->get_bool("BlockUp"));
  blow(computer, -100, 1);
  EXPECT_FLOAT_EQ(computer.health->life, 1000);
  EXPECT_TRUE(computer.animator->get_bool("BlockBreaker"));
  EXPECT_FALSE(computer.animator->get_bool("BlockUp"));
  EXPECT_EQ(computer.health->CriticalCounter, 0);
  blow(computer, -100, 1);
  EXPECT_FLOAT_EQ(computer.health->life, 875);
}

TEST_F(HealthBlows, CutsOpenOncePerStage) {
  load();
  // The loss formula is solved backwards: (500 - 15) / 1.1 is about 440.9, and 440.9 * 1.1 + 15
  // takes exactly 500.
  blow(computer, -(500 - 15) / 1.1f, 1);  // to 50 %
  EXPECT_FLOAT_EQ(computer.health->life, 500);
  // Dropping straight to half opens both stages passed on the way, and cut_stage then shows their
  // number, 2.
  EXPECT_TRUE(computer.health->OnceCutBool[0] && computer.health->OnceCutBool[1]);
  EXPECT_FALSE(computer.health->OnceCutBool[2]);
  EXPECT_EQ(computer.health->display.cut_stage, 2);
}

TEST_F(HealthBlows, ADefenceBelowTheFloorIsRaisedAtTheStart) {
  // The value has to be in place before the scene starts, because the floor is applied there.
  // Registering the ring again under its name allows that, and build() must come first since it
  // creates the fighters.
  Engine::register_scene("Ring", [this](Scene& scene) {
    build(scene);
    player.health->DefenceValue = -0.3f;
  });
  load();
  EXPECT_FLOAT_EQ(player.health->DefenceValue, kMinDefenceValue);
  blow(player, -100, 1);
  EXPECT_LT(player.health->life, 1000);
}

TEST_F(HealthBlows, HealingStopsAtTheStartingLifeAndARestartRefills) {
  load();
  blow(player, -100, 1);
  // A positive amount heals. 875 + 300 would be 1175, and life stops at 1000.
  player.health->LifeFloat = 300;
  player.health->UpdateLife();
  EXPECT_FLOAT_EQ(player.health->life, 1000);
  // The starting energy limits the pool and not the refill: after a restart energy is back at 100
  // while MaxEnergyPool is 70.
  player.health->StartEnergy = 70;
  player.health->Restart();
  EXPECT_FLOAT_EQ(player.health->energy, 100);
  EXPECT_FLOAT_EQ(player.health->energyRegen2, 10);
  EXPECT_FLOAT_EQ(player.health->MaxEnergyPool, 70);
}

// Hands the computer's health a bar and a text before the scene loads, so that both are already
// there when the life model starts.
class HealthBars : public Ring {
 protected:
  void extra(Scene& scene) override {
    Object* bar = scene.create("LifeBar");
    life_bar = bar->add<RectTransform>();
    life_bar->size = {400, 20};
    life_text = scene.create("LifeText", bar)->add<Text>();
    computer.health->My_LifeBar_Rect = life_bar;
    computer.health->LifeText = life_text;
  }
  RectTransform* life_bar = nullptr;
  Text* life_text = nullptr;
};

TEST_F(HealthBars, TheLifeBarAndTextFollowLife) {
  load();
  EXPECT_FLOAT_EQ(life_bar->size.x, 400);
  EXPECT_EQ(life_text->text, "1000");
  blow(computer, -100, 1);
  // The width is the full width times the share of life left: 400 * 875 / 1000 = 350.
  EXPECT_FLOAT_EQ(life_bar->size.x, 350);
  EXPECT_EQ(life_text->text, "875");
}

using Knockouts = Ring;

TEST_F(Knockouts, AStandingKnockoutDecidesTheFightForBoth) {
  load();
  blow(computer, -2000, 2);
  EXPECT_FLOAT_EQ(computer.health->life, 0);
  EXPECT_EQ(computer.animator->get_integer("KO"), 3);
  // Both life models end up decided, yet the decision is reported once and the input scripts are
  // switched off once.
  ASSERT_EQ(log.decisions.size(), 1u);
  EXPECT_EQ(log.decisions[0].end, FightEnd::knockout);
  EXPECT_TRUE(log.decisions[0].player_wins);
  EXPECT_TRUE(log.decisions[0].start_finale);
  EXPECT_EQ(log.decisions[0].key, 2);
  EXPECT_TRUE(computer.health->fight_decided() && player.health->fight_decided());
  EXPECT_FALSE(player.look->enabled() || computer.look->enabled());
  EXPECT_EQ(log.input_scripts_disabled, 1);
}

TEST_F(Knockouts, BlowsStillUnderWayAfterTheDecisionCostNothing) {
  load();
  blow(computer, -2000, 2);
  // Clearing the pose makes the 999 checked at the end provably the work of the later blow.
  computer.animator->set_integer("KO", 0);
  blow(player, -2000, 5);  // the loser's strike lands late
  EXPECT_FLOAT_EQ(player.health->life, 1000);
  EXPECT_EQ(player.animator->get_integer("KO"), 0);
  ground(player, -2000, 1);
  EXPECT_FLOAT_EQ(player.health->life, 1000);
  blow(computer, -10, 13);  // the loser falls again, and the fight stays decided once
  EXPECT_EQ(computer.animator->get_integer("KO"), 999);
  EXPECT_EQ(log.decisions.size(), 1u);
}

TEST_F(Knockouts, ADecisionOnPointsStopsEveryBlow) {
  load();
  // Deciding one fighter's life model shields both from standing and ground blows, and it reports
  // no decision of its own.
  computer.health->decide();
  blow(player, -2000, 1);
  ground(computer, -2000, 500);
  EXPECT_FLOAT_EQ(player.health->life, 1000);
  EXPECT_FLOAT_EQ(computer.health->life, 1000);
  EXPECT_TRUE(log.decisions.empty());
  EXPECT_EQ(player.animator->get_integer("KO"), 0);  // nobody was knocked out
}

TEST_F(Knockouts, TheTutorialKnockoutStartsNoFinale) {
  Engine::register_scene("Ring", [this](Scene& scene) {
    build(scene);
    // Set during the build so that it holds from the first frame. The knockout is still reported,
    // but without a finale, and input stays on.
    computer.health->TutorialBool = true;
  });
  load();
  blow(computer, -2000, 1);
  ASSERT_EQ(log.decisions.size(), 1u);
  EXPECT_FALSE(log.decisions[0].start_finale);
  EXPECT_EQ(log.input_scripts_disabled, 0);
}

TEST_F(Knockouts, TheWinnerCelebratesAfterAMoment) {
  load();
  blow(computer, -2000, 1);
  // The celebration waits on game time, so it must be absent right after the blow and present 0.4
  // s later.
  EXPECT_FALSE(player.animator->get_bool("CelebrationPunch"));
  seconds_of_game(0.4f);
  EXPECT_TRUE(player.animator->get_bool("CelebrationPunch"));
}

using GroundBlows = Ring;

TEST_F(GroundBlows, EndsByKind) {
  struct Case {
    int passiv;
    FightEnd end;
    int key;
  } cases[] = {{1, FightEnd::technical_knockout, 200},
               {2, FightEnd::technical_knockout, 201},
               {500, FightEnd::submission, 501},
               {700, FightEnd::submission, 0}};
  for (const auto& c : cases) {
    // The log belongs to the fixture and is not rebuilt by load(), so a decision from the previous
    // case would otherwise be counted again.
    log = {};
    load();
    ground(computer, -2000, c.passiv);
    ASSERT_EQ(log.decisions.size(), 1u) << c.passiv;
    EXPECT_EQ(log.decisions[0].end, c.end) << c.passiv;
    EXPECT_TRUE(log.decisions[0].on_ground);
    EXPECT_EQ(log.decisions[0].key, c.key) << c.passiv;
    if (c.passiv >= 500) {
      // When the end is a submission the winner is posed too.
      EXPECT_EQ(player.animator->get_integer("SubmissionInt"), 501);
    }
  }
}

TEST_F(GroundBlows, AFinishInTheClinchHoldIsAKnockout) {
  load();
  // The same 700 gives a submission in the test above; what changes the end here is the clinch
  // state the victim's animator is playing.
  computer.animator->play("ClinchIdleDefnder", 5);
  ground(computer, -2000, 700);
  ASSERT_EQ(log.decisions.size(), 1u);
  EXPECT_EQ(log.decisions[0].end, FightEnd::knockout);
}

TEST_F(GroundBlows, ATakedownThatWouldFinishLeavesTen) {
  load();
  // The flag works once: the blow that would have finished stops at 10 life and clears it.
  computer.health->DoNot_KO_HIM_Now = true;
  ground(computer, -2000, 0);
  EXPECT_FLOAT_EQ(computer.health->life, 10);
  EXPECT_FALSE(computer.health->DoNot_KO_HIM_Now);
  EXPECT_TRUE(log.decisions.empty());
}

TEST_F(GroundBlows, TheLastStandLeavesFivePercentAndEndsTheGroundPhase) {
  struct Case {
    bool player_at_bottom;
    bool on_player;
    int passiv;
    // Kind 3 spares the fighter who is on top, whichever side that is, and kind 4 spares the
    // player underneath. Kinds 1 and 2 finish as usual.
    bool spared;
  } cases[] = {{true, false, 3, true},   {true, true, 4, true},   {false, true, 3, true},
               {false, false, 3, false}, {true, false, 1, false}, {false, true, 2, false}};
  for (const auto& c : cases) {
    log = {};
    load();
    // Resetting the log wipes this value as well, so it is set after the reset and before the
    // blow.
    log.at_bottom = c.player_at_bottom;
    auto& victim = c.on_player ? player : computer;
    ground(victim, -2000, c.passiv);
    if (c.spared) {
      // Five percent of 1000 is 50, and the ground phase is left once instead of a decision being
      // made.
      EXPECT_FLOAT_EQ(victim.health->life, 50) << c.passiv;
      EXPECT_EQ(log.ground_exits, 1);
      EXPECT_TRUE(log.decisions.empty());
    } else {
      EXPECT_EQ(log.decisions.size(), 1u) << c.passiv << c.player_at_bottom << c.on_player;
    }
  }
}

TEST_F(GroundBlows, ABlockedGroundBlowTakesLifeButCannotFinish) {
  load();
  computer.animator->set_bool("BlockUp", true);
  ground(computer, -2000, 1);
  // Life may sit at or below zero with the fight still open. The next unguarded blow, however
  // small, then decides it.
  EXPECT_LE(computer.health->life, 0);
  EXPECT_TRUE(log.decisions.empty());
  computer.animator->set_bool("BlockUp", false);
  ground(computer, -10, 1);
  EXPECT_EQ(log.decisions.size(), 1u);
}

TEST_F(GroundBlows, AGroundLossIsMostlyRecoverable) {
  load();
  ground(computer, -100, 1);
  EXPECT_FLOAT_EQ(computer.health->life, 897);
  // On the ground the same 100 costs 103 instead of 125, and 0.65 * 103 = 66.95 of it can be won
  // back.
  EXPECT_FLOAT_EQ(computer.health->RecorveryDamage, 0.65f * 103);
}

}  // namespace
}  // namespace zub
