// The keyboard plays the fight as a second hand would: each key's touches reach the stick and the
// screen, and the fight answers them as it answers fingers.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game_fixture.h"

namespace zub::testing {
namespace {

class Keys : public GameTest {
 protected:
  std::string state(int layer) { return ok("fight")["player"]["states"][layer]; }
  // Polls for up to a second, a frame at a time.
  bool soon(const std::function<bool()>& seen) {
    for (int frame = 0; frame < 60; ++frame) {
      if (seen()) return true;
      ok("wait 0.0167");
    }
    return false;
  }
  void tap_key(const std::string& key) {
    ok("key " + key + " down");
    ok("wait 0.05");
    ok("key " + key + " up");
  }
};

class KeyboardFight : public Keys {
 protected:
  void SetUp() override {
    Keys::SetUp();
    if (HasFatalFailure()) return;
    ok("load Zub_GameScene");
    ok("until phase stand-up 40");
  }
};

// The first lesson shows the stick for the first time: a step asked at once is still made.
TEST_F(Keys, TheFirstLessonsStepComesFromAKeyPressedAsItStarts) {
  ok("load Tutorial");
  ok("until button TutorialScript.Session_Movment_1 5");
  ok("press TutorialScript.Session_Movment_1");
  ok("key \"Left Shift\" down");
  ok("key W down");
  EXPECT_TRUE(soon([&] { return state(0) == "StepLeft"; })) << state(0);
}

// Right after the bell the stick has only just been shown: the keys' thumb must still land on it.
TEST_F(KeyboardFight, SpaceRaisesTheGuardRightAfterTheBellAndLettingGoLowersIt) {
  ok("key Space down");
  EXPECT_TRUE(soon([&] { return state(6) == "Block"; }));
  ok("key Space up");
  EXPECT_TRUE(soon([&] { return state(6) == "NoBlock"; }));
}

// E holds the stick still for a moment and lets go, which opens the dodge: it shows as a slipped strike.
TEST_F(KeyboardFight, EOpensTheDodgeThatSlipsTheComputersStrikes) {
  bool slipped = false;
  for (int window = 0; window < 20 && !slipped; ++window) {
    tap_key("E");
    for (int i = 0; i < 12 && !slipped; ++i) {
      ok("wait 0.05");
      slipped = state(7) != "NoDodge";
    }
  }
  EXPECT_TRUE(slipped);
}

TEST_F(KeyboardFight, TheStickKeysStepFullWayAndShiftMakesTheStepsSmall) {
  struct Case {
    std::vector<std::string> keys;
    const char* step;  // what the lower body plays while they are held
  };
  const Case cases[] = {{{"W"}, "BigStepLeft"},
                        {{"Up"}, "BigStepLeft"},
                        {{"S"}, "BigStepRight"},
                        {{"Left Shift", "W"}, "StepLeft"},
                        {{"Right Shift", "Down"}, "StepRight"}};
  for (const Case& c : cases) {
    for (const auto& k : c.keys) ok("key \"" + k + "\" down");
    EXPECT_TRUE(soon([&] { return state(0) == c.step; })) << c.keys.back() << ": " << state(0);
    for (const auto& k : c.keys) ok("key \"" + k + "\" up");
    EXPECT_TRUE(soon([&] { return state(0) == "Stance"; })) << c.keys.back();
  }
}

TEST_F(KeyboardFight, JTapsAJabAndTheSwipeKeysThrowTheirPunches) {
  ok("key D down");
  ok("wait 1.5");
  ok("key D up");
  ok("wait 0.5");
  struct Case {
    const char* key;
    const char* punch;  // part of the arms' state's name
  };
  int thrown = 0;
  for (const Case c : {Case{"J", "LeftJab"}, Case{"L", "Hook"}, Case{"I", "Uppercut"}, Case{"K", "Body"}}) {
    tap_key(c.key);
    EXPECT_TRUE(soon([&] { return state(2).find(c.punch) != std::string::npos; }))
        << c.key << ": " << state(2);
    ++thrown;
    EXPECT_TRUE(soon([&] { return state(2) == "NoAttack"; })) << c.key;
  }
  EXPECT_EQ(ok("fight")["player"]["TotalPunchesStarted"], thrown);
}

}  // namespace
}  // namespace zub::testing
