// The fight scene played through the driver by touches alone: blows land the real way, the fighters
// stay solid and inside the ropes, rounds end in breaks and the last in the decision, and a run is
// the same for the same seed and touches, drawn or not.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "drive_fixture.h"
#include "fight/move_catalogue.h"
#include "fighter/templates.h"
#include "fightflow/start_script.h"
#include "platform/resources/resources.h"
#include "scenes/fight_scene.h"

namespace zub::testing {
namespace {

const std::filesystem::path assets = ZUB_ASSETS_DIR;

class FightScene : public DriveTest {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(assets / "Venues" / "BigArena.glb")) GTEST_SKIP() << "assets not baked";
    static const bool booted = [] {
      resources::set_root(assets);
      set_templates(load_templates(assets / "content"));
      set_move_catalogue(load_move_catalogue(assets / "content" / "moves"));
      register_fight_scene();
      return true;
    }();
    (void)booted;
  }
  // Into the ring with the walk-in skipped, the bell rung.
  void bell() {
    ok("load Zub_GameScene");
    ok("press StartScript.SkipIntro");
    ok("until phase stand-up 10");
  }
  drive::Json fight() { return ok("fight"); }
  // The stick, held from its centre toward a direction (x, y from -1 to 1) for some seconds.
  void stick(float x, float y, float seconds) {
    ok("finger 1 down 0.14 0.24");
    ok("finger 1 move " + std::to_string(0.14f + 0.16f * x) + " " + std::to_string(0.24f + 0.28f * y));
    ok("wait " + std::to_string(seconds));
  }
  void release_stick() { ok("finger 1 up 0.14 0.24"); }
  void tap() {
    ok("finger 2 down 0.75 0.6");
    ok("wait 0.05");
    ok("finger 2 up 0.75 0.6");
  }
  static float distance_to_ropes(const drive::Json& fighter) {
    const auto& p = fighter["position"];
    return 3.75f - std::max(std::abs(p[0].get<float>()), std::abs(p[2].get<float>()));
  }
};

TEST_F(FightScene, ATapMovesTheArmWithinTwoFramesAndItsBlowLandsThroughTheLimbsVolume) {
  bell();
  stick(1, 0, 1.9f);
  release_stick();
  ok("wait 0.3");
  const float life = fight()["opponent"]["life"];
  ok("finger 2 down 0.75 0.6");
  ok("wait 0.05");
  ok("finger 2 up 0.75 0.6");
  ok("wait 0.0334");  // two frames
  EXPECT_EQ(fight()["player"]["states"][2], "LeftJab");
  ok("wait 0.6");
  for (int i = 0; i < 5; ++i) {
    tap();
    ok("wait 0.7");
  }
  const drive::Json after = fight();
  EXPECT_EQ(after["player"]["TotalPunchesStarted"], 6);
  EXPECT_GE(after["player"]["TotalPunches"].get<int>(), 3);
  EXPECT_LT(after["opponent"]["life"].get<float>(), life);
}

TEST_F(FightScene, PunchesAreThrownWhileWalking) {
  bell();
  stick(1, 0, 0.5f);
  tap();
  ok("wait 0.0334");
  const drive::Json now = fight();
  const std::string step = now["player"]["states"][0];
  EXPECT_NE(step.find("Step"), std::string::npos) << step;
  EXPECT_NE(now["player"]["states"][2], "NoAttack");
  release_stick();
}

TEST_F(FightScene, TheFightersNeverPassThroughEachOtherOrTheRopes) {
  bell();
  ok("finger 1 down 0.14 0.24");
  ok("finger 1 move 0.30 0.24");
  for (int i = 0; i < 24; ++i) {
    ok("wait 0.25");
    const drive::Json f = fight();
    EXPECT_GE(f["distance"].get<float>(), 0.45f) << i;  // two solid bodies pressing may give a little
    EXPECT_GE(distance_to_ropes(f["opponent"]), 0.2f) << i;
  }
  // Backward, then to the side, into the ropes.
  ok("finger 1 move 0.02 0.24");
  for (int i = 0; i < 32; ++i) {
    ok("wait 0.25");
    EXPECT_GE(distance_to_ropes(fight()["player"]), 0.2f) << i;
  }
  ok("finger 1 move 0.14 0.52");
  for (int i = 0; i < 32; ++i) {
    ok("wait 0.25");
    EXPECT_GE(distance_to_ropes(fight()["player"]), 0.2f) << i;
  }
  release_stick();
}

TEST_F(FightScene, TheSameSeedAndTouchesGiveTheSameGameDrawnOrNot) {
  auto play = [&](bool drawn, int width, int height) {
    drive::Options options;
    options.seed = 11;
    options.width = width;
    options.height = height;
    restart(options);
    bell();
    ok("finger 1 down 0.14 0.24");
    ok("finger 1 move 0.30 0.24");
    ok(drawn ? "draw 1.5" : "wait 1.5");
    ok("finger 1 up 0.30 0.24");
    for (int i = 0; i < 4; ++i) {
      tap();
      ok(drawn ? "draw 0.6" : "wait 0.6");
    }
    return ok("stats")["hash"].get<std::string>();
  };
  const std::string quiet = play(false, 1280, 720);
  EXPECT_EQ(play(true, 1280, 720), quiet);
  EXPECT_EQ(play(false, 1280, 720), quiet);
  // Drawing sets the cameras' shape from the screen's: at 4:3 the game must not follow it either.
  const std::string square = play(false, 1024, 768);
  EXPECT_EQ(play(true, 1024, 768), square);
}

TEST_F(FightScene, RoundsEndInABreakWithTheCardAndTheLastInTheDecision) {
  bell();
  ok("bot turtle");  // the computer fights: a player who covers up lasts the three rounds
  ok("until phase break 130");
  EXPECT_TRUE(StartScript::BetweenTheRoundBool);
  drive::Json f = fight();
  EXPECT_EQ(f["round"], 2);
  EXPECT_EQ(f["clock"], "5:00");
  const float ceiling = f["player"]["StartEnergy"];
  ok("wait 5");  // in the corners, once the logo's sweep has passed
  const drive::Json texts = ok("screen")["texts"];
  int tens = 0, nines = 0;
  for (const auto& t : texts) tens += t["text"] == "10", nines += t["text"] == "9";
  EXPECT_EQ(tens, 1) << "the round's winner gets 10: " << texts.dump();
  EXPECT_EQ(nines, 1) << "its loser 9: " << texts.dump();
  ok("until phase stand-up 20");
  EXPECT_FALSE(StartScript::BetweenTheRoundBool);
  f = fight();
  EXPECT_NEAR(f["player"]["StartEnergy"].get<float>(), ceiling * 1.05f, 1e-3);
  ok("until phase break 130");
  ok("until phase stand-up 20");
  EXPECT_EQ(fight()["round"], 3);
  ok("until phase finale 130");
  ok("wait 3.5");  // the bell, the logo, then the finale
  f = fight();
  EXPECT_EQ(f["ending"], "decision");
  // A new fight scene starts out of the break whatever the last one left.
  ok("load Zub_GameScene");
  EXPECT_EQ(fight()["phase"], "walk-in");
}

}  // namespace
}  // namespace zub::testing
