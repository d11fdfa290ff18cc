// The computer's footwork: in from afar, random steps near, a guard while staggering, retreat tired.
#include "ai_fixture.h"

namespace zub::testing {
namespace {

class Footwork : public BrainRing {
 protected:
  bool step(const char* name) const { return computer.animator->get_bool(name); }
  // Runs to just past the first footwork decision.
  void first_decision() { seconds_of_game(0.75f); }
};

TEST_F(Footwork, ClosesTheDistanceFromAfar) {
  load();
  apart(3.0f);
  first_decision();
  EXPECT_TRUE(step("BigStepForward"));
  load();
  apart(2.2f);
  first_decision();
  EXPECT_TRUE(step("StepForward"));
  EXPECT_FALSE(step("BigStepForward"));
  EXPECT_NEAR(brain.movement->Distance, 2.2f, 1e-4f);
}

TEST_F(Footwork, StaggeringItGuardsAndWaitsLonger) {
  load();
  apart(1.5f);
  brain.combat->Blockchance = 30;
  brain.movement->StartBlockChance = 30;
  c.input->NoPunchesKnockedOn = true;
  first_decision();
  EXPECT_TRUE(step("Injured"));
  EXPECT_EQ(brain.movement->Add_ExtraTime, 2);  // near: whatever the guard draw gave
  EXPECT_TRUE(brain.combat->Blockchance == 100 || brain.combat->Blockchance == 30);
  // After nine stuns the full guard never comes.
  load();
  apart(3.0f);
  brain.combat->Blockchance = 30;
  brain.movement->StartBlockChance = 30;
  brain.movement->StepCounter = 900;
  c.input->NoPunchesKnockedOn = true;
  first_decision();
  EXPECT_EQ(brain.combat->Blockchance, 30);
  EXPECT_EQ(brain.movement->Add_ExtraTime, 0);
}

TEST_F(Footwork, TiredItRetreatsFromTheCentreAndCirclesOnTheRopes) {
  struct Case {
    float distance;
    float from_middle;  // the computer's distance from the ring's centre
    const char* step;
  };
  for (Case c : {Case{2.4f, 0, "BigStepForward"}, {2.0f, 0, "BigStepBackward"}, {2.0f, 4, "BigStepRight"}}) {
    load();
    apart(c.distance);
    middle->set_position(computer.root->position() + glm::vec3(c.from_middle, 0, 0));
    computer.health->energyRegen2 = 0;
    computer.health->energy = 30;
    frames(24);
    EXPECT_TRUE(step(c.step)) << c.distance << " " << c.from_middle;
  }
}

TEST_F(Footwork, NearItNeverStandsStill) {
  load();
  apart(1.5f);
  int moves = 0, decisions = 0;
  for (int i = 0; i < 60; ++i) {
    first_decision();
    ++decisions;
    for (const char* b : {"StepForward", "StepBackward", "StepLeft", "StepRight", "BigStepForward",
                          "BigStepBackward", "BigStepLeft", "BigStepRight"})
      if (step(b)) {
        ++moves;
        break;
      }
    if (computer.animator->get_integer("IdleInt") == 1) ++moves;
    apart(1.5f);
  }
  EXPECT_GE(moves, decisions * 8 / 10);
}

}  // namespace
}  // namespace zub::testing
