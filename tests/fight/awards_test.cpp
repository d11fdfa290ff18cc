// The special buttons that the player earns on the computer's fighter.
#include "ring_fixture.h"

namespace zub {
namespace {

// The buttons belong to the player, but the health script of the computer's fighter fills them,
// since that is the one being hit. The tests therefore strike the computer and read the buttons.
class Awards : public testing::Ring {
 protected:
  void extra(Scene&) override {
    HealthScript& h = *computer.health;
    h.player_buttons = &buttons;
    h.TutorialBool_Critical = true;  // many blows, no stun
    // Short intervals keep the counts small: five blows fill a standing bar and two fill a ground
    // bar.
    h.SuperPunchIntervall = 5;
    h.SpecialGenerationList = {"K", "P", "CD"};
    h.KickImage = {"k0", "k1"};
    h.PunchImage = {"p0"};
    h.GroundImage = {"g0"};
    h.ClinchImage = "clinch";
    h.GroundPunchIntervall2 = 2;
    h.Elbow_Images = {"elbow"};
    h.Hammer_Images = {"hammer"};
    h.SubmissionImage = {"armbar"};
  }
  void taps(int n) {
    for (int i = 0; i < n; ++i) blow(computer, 0, 1);
  }
  void ground_taps(int n) {
    for (int i = 0; i < n; ++i) ground(computer, 0, 1);
  }
  SpecialButtons buttons;
};

TEST_F(Awards, FullBarsFillTheButtonsInTurnWithTheStylesKinds) {
  load();
  taps(4);
  EXPECT_FALSE(buttons.stand_up[0].shown);
  // Four of five blows fill 160 of the bar's 200, and no button is shown yet.
  EXPECT_FLOAT_EQ(computer.health->stand_up_bar_width, 4 * 200 / 5.0f);
  // Fifteen blows make three full bars, which put K, P and CD on buttons 0, 1 and 2. Five more
  // wrap both the order and the buttons, so the second kick, k1, replaces the first on button 0.
  taps(11);
  EXPECT_EQ(buttons.stand_up[0].kind, SpecialKind::kick);
  EXPECT_EQ(buttons.stand_up[0].picture, "k0");
  EXPECT_EQ(buttons.stand_up[1].kind, SpecialKind::punch);
  EXPECT_EQ(buttons.stand_up[2].kind, SpecialKind::clinch);
  EXPECT_TRUE(buttons.stand_up[2].grappling);
  taps(5);
  EXPECT_EQ(buttons.stand_up[0].kind, SpecialKind::kick);
  EXPECT_EQ(buttons.stand_up[0].kick_id, 1);
  EXPECT_EQ(buttons.stand_up[0].picture, "k1");
}

TEST_F(Awards, APunchOverATakedownIsNoLongerTheControllersButton) {
  load();
  computer.health->SuperPunchIntervall = 1;
  computer.health->SpecialGenerationList = {"G", "K", "K", "P"};
  // With an interval of 1 every blow is an award: G, K and K take the three buttons, then P
  // returns to button 0. The grappling mark left by G has to be cleared as well as the kind.
  taps(4);
  EXPECT_EQ(buttons.stand_up[0].kind, SpecialKind::punch);
  EXPECT_FALSE(buttons.stand_up[0].grappling);
}

TEST_F(Awards, BlockedAndTutorialBlowsEarnNothing) {
  load();
  computer.animator->set_bool("BlockUp", true);
  blow(computer, 0, 1);
  // The guard comes down first, so that the tutorial flag alone must stop the second blow.
  computer.animator->set_bool("BlockUp", false);
  computer.health->TutorialBool = true;
  blow(computer, 0, 1);
  EXPECT_EQ(computer.health->SuperPunchHits, 0);
}

TEST_F(Awards, AKindWithoutMovesOrAnEmptyOrderAwardsNothing) {
  load();
  computer.health->KickImage.clear();
  // A kind that gives nothing does not use up a button either, so two full bars show one button.
  taps(10);  // "K" gives nothing, "P" goes on the first button
  EXPECT_EQ(buttons.stand_up[0].kind, SpecialKind::punch);
  EXPECT_FALSE(buttons.stand_up[1].shown);
  computer.health->SpecialGenerationList.clear();
  taps(20);
  EXPECT_FALSE(buttons.stand_up[1].shown);
  EXPECT_EQ(computer.health->SuperPunchHits, 0);
}

TEST_F(Awards, GroundBarsGiveElbowHammerAndSubmissionOnTop) {
  load();
  // Six blows are three bars, one for each button on top.
  ground_taps(6);
  EXPECT_EQ(buttons.top[0].picture, "elbow");
  EXPECT_EQ(buttons.top[1].picture, "hammer");
  EXPECT_EQ(buttons.top[2].picture, "armbar");
  // Without this reset the submission button from the first half would still be shown and the last
  // check would fail.
  computer.health->ResetGroundBtns();
  computer.health->SubmissionImage.clear();
  ground_taps(6);
  EXPECT_TRUE(buttons.top[1].shown);
  EXPECT_FALSE(buttons.top[2].shown);  // no submission to offer
}

TEST_F(Awards, FromTheBottomTheyAreEscapes) {
  load();
  log.at_bottom = true;
  // The same six blows now set the three escape flags, and the first button on top stays hidden.
  ground_taps(6);
  EXPECT_EQ(buttons.bottom, (std::array<bool, 3>{true, true, true}));
  EXPECT_FALSE(buttons.top[0].shown);
}

TEST_F(Awards, AGuardOrASubmissionOnTheBarHoldsTheGroundBar) {
  load();
  computer.animator->set_bool("BlockUp", true);
  ground(computer, 0, 1);
  // Lowered again so that the submission on the bar is tested without the guard.
  computer.animator->set_bool("BlockUp", false);
  computer.health->seams.submission_on_bar = [] { return true; };
  ground(computer, 0, 1);
  EXPECT_EQ(computer.health->SuperGroundAttacks, 0);
}

}  // namespace
}  // namespace zub
