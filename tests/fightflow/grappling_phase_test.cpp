// The fight's grappling phase, from the bar's contest and the player's grappling clip.
#include "fightflow/grappling_phase.h"

#include <gtest/gtest.h>

namespace zub {
namespace {

struct Case {
  Contest contest;
  const char* state;
  bool below, ground;
  std::optional<FightPhase> phase;
};

TEST(GrapplingPhase, FollowsTheContestFirstThenTheHoldOnScreen) {
  const Case cases[] = {
      {Contest::none, "New State", false, false, std::nullopt},
      {Contest::none, "", false, false, std::nullopt},
      {Contest::clinch, "New State", false, false, FightPhase::clinch},  // the bar shows before the clip
      {Contest::none, "ClinchKneeDefender", false, false, FightPhase::clinch},
      {Contest::takedown, "SlamAttacker", false, false, FightPhase::takedown},
      {Contest::none, "TripTakeDownRefusedDefender", false, false, FightPhase::takedown},
      {Contest::none, "IdleAttacker", false, true, FightPhase::ground_top},
      {Contest::none, "RightPunchDefender", true, true, FightPhase::ground_bottom},
      {Contest::none, "New State", true, true, FightPhase::ground_bottom},  // a blow's clip ended
      {Contest::none, "ClinchIdleP", true, true, FightPhase::escape},       // the ground clinch, no bar yet
      {Contest::escape, "ClinchIdleA", false, true, FightPhase::escape},
      {Contest::none, "KneeBarAttackerIdle", false, true, FightPhase::submission},  // before its contest
      {Contest::submission, "GuitineDefenderIdle", true, true, FightPhase::submission},
      {Contest::none, "GroundOut", true, false, std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(grappling_phase(c.contest, c.state, c.below, c.ground), c.phase) << c.state;
}

}  // namespace
}  // namespace zub
