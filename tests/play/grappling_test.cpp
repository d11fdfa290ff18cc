// The grappling game played by touches alone: a grappler against a sturdy opponent grapples, every
// grappling phase ends in another one within seconds, and the fight reaches the board.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "game_fixture.h"

namespace zub::testing {
namespace {

constexpr double kPoll = 0.5;        // seconds between looks at the fight
constexpr double kLongestHold = 30;  // no grappling phase lasts longer: the bar decides each in seconds

const std::set<std::string> kGrappling = {"clinch",        "takedown", "ground-top",
                                          "ground-bottom", "escape",   "submission"};

class Grappling : public GameTest {
 protected:
  struct Fight {
    std::map<std::string, int> seen;  // phase: how many times it began
    std::string ending;
    double longest_grapple = 0;
  };
  // A sturdy opponent and a player who outlasts him, so that the fight has time for the ground.
  Fight grappler_fight(std::uint64_t seed) {
    start(1280, 720, seed);
    ok("set protected Player2 string Osku");
    ok("set protected PermanentBoostVusk int 100");
    ok("load Zub_GameScene");
    ok("until phase stand-up 40");
    ok("bot grappler");
    Fight f;
    std::string last;
    double in_phase = 0;
    for (double t = 0; t < 900 && last != "board"; t += kPoll) {
      ok("wait " + std::to_string(kPoll));
      const drive::Json state = ok("fight");
      const std::string phase = state["phase"];
      in_phase = phase == last ? in_phase + kPoll : 0;
      if (kGrappling.count(phase)) f.longest_grapple = std::max(f.longest_grapple, in_phase);
      if (in_phase == kLongestHold && kGrappling.count(phase)) ADD_FAILURE() << "stuck: " << state.dump();
      if (phase != last) ++f.seen[phase];
      last = phase;
      if (state.contains("ending")) f.ending = state["ending"];
    }
    return f;
  }
};

TEST_F(Grappling, GrapplersFightsLeaveEveryHoldAndReachTheBoard) {
  std::set<std::string> seen;
  for (std::uint64_t seed : {1u, 2u, 3u}) {
    Fight f = grappler_fight(seed);
    std::string phases;
    for (const auto& [phase, n] : f.seen) {
      phases += phase + " " + std::to_string(n) + ", ";
      seen.insert(phase);
    }
    SCOPED_TRACE("seed " + std::to_string(seed) + ": " + phases);
    EXPECT_EQ(f.seen.count("board"), 1u) << "the fight never reached the board";
    EXPECT_FALSE(f.ending.empty());
    // Every grappling phase gives the fight back: the player is never left without controls.
    EXPECT_LT(f.longest_grapple, kLongestHold);
  }
  EXPECT_TRUE(seen.count("clinch") || seen.count("takedown")) << "nobody grappled";
}

}  // namespace
}  // namespace zub::testing
