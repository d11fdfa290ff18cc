// The real clips and animators bake, and the animator reads what the bake writes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <yaml-cpp/yaml.h>

#include "bake_motion.h"
#include "platform/animation/clip_json.h"
#include "platform/animation/controller_json.h"
#include "rig_fixture.h"

namespace zub::bake {
namespace {

// Slurps the whole file into a string. A file that can't be opened yields an empty string and no
// error, so the callers rely on the parser that gets the text to report it.
std::string read(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The bake runs once for the whole suite, and the tests only read the JSON it left under out_. A
// test therefore sees what the animator would load, not the bake's in-memory data.
class ContentBake : public testing::Test {
 protected:
  // The process id keeps test programs that run side by side out of each other's folder, and
  // remove_all clears files left under a reused id, which could otherwise hide an output the bake
  // no longer writes.
  static void SetUpTestSuite() {
    out_ = std::filesystem::temp_directory_path() / ("zub_motion_bake_test_" + std::to_string(::getpid()));
    std::filesystem::remove_all(out_);
    bake_motion(fixture_rig(), ZUB_CONTENT_DIR, out_);
  }
  // Loads a baked controller together with its clips: the parser asks the callback for a clip by
  // name, and the callback resolves that name as a path under out_ without ".json". Failures are
  // recorded with EXPECT because gtest's ASSERT macros can't be used in a function that returns a
  // value, so callers that go on to dereference the result assert it first.
  std::shared_ptr<Controller> controller(const std::string& name) {
    std::string error;
    ClipSource clips = [&](std::string_view clip) -> std::shared_ptr<const Clip> {
      std::string clip_error;
      auto parsed = parse_clip_json(read(out_ / (std::string(clip) + ".json")), clip_error);
      EXPECT_TRUE(parsed) << clip << ": " << clip_error;
      // A clip that fails to parse is reported by its own name and handed on as null, so the
      // message points at the clip and not just at the controller.
      return parsed ? std::make_shared<const Clip>(*parsed) : nullptr;
    };
    auto c = parse_controller_json(read(out_ / "Controllers" / (name + ".json")), clips, error);
    EXPECT_TRUE(c) << name << ": " << error;
    return c;
  }
  // Static because gtest builds a new fixture object for each test, while the path set before the
  // first one must last through the suite.
  static inline std::filesystem::path out_;
};

TEST_F(ContentBake, FightersAnimatorKeepsTheLayerContract) {
  const auto c = controller("NewBoxerAC 1");
  ASSERT_TRUE(c);
  // Fatal on a mismatch, as the checks below index the layers directly.
  ASSERT_EQ(c->layers.size(), 9u);
  const std::map<int, std::string> defaults = {{1, "idle"},     {2, "NoAttack"},  {3, "New State"},
                                               {4, "NoPassiv"}, {5, "New State"}, {6, "NoBlock"}};
  // The state at index 0 is taken as the layer's default, so the order of states in the baked file
  // matters here, not just their names.
  for (const auto& [layer, name] : defaults) EXPECT_EQ(c->layers[layer].states[0].name, name) << layer;
  // Above layer 1 a default holds no pose, but the guard's: an additive rise that adds nothing until it
  // plays.
  for (size_t l = 2; l < c->layers.size(); ++l)
    if (l != 6) {
      EXPECT_TRUE(c->layers[l].states[0].motions.empty()) << c->layers[l].name << "'s default holds a pose";
    }
  EXPECT_TRUE(c->layers[6].additive);
  for (const char* strike :
       {"LeftJab", "RightJab", "LeftHook", "RightHook", "LeftUppercut", "RightUppercut", "LeftJabBody",
        "RightJabBody", "LeftUppercutBody", "RightUppercutBody", "LeftHookBody", "RightHookBody"})
    EXPECT_GE(c->state_index(2, strike), 0) << strike;
  for (const char* p : {"Attack", "Passiv", "IdleInt", "SubmissionInt", "GroundInt", "DodgeInt", "KO",
                        "BlockUp", "RejectTacle", "HardBreak", "StartFight", "StopFightBool", "Injured",
                        "PlayerAhead", "ExitBool", "StepForward", "BigStepLeft", "IdleFloat", "Speed"})
    EXPECT_GE(c->parameter_index(p), 0) << p;
  EXPECT_EQ(c->parameters[static_cast<size_t>(c->parameter_index("Speed"))].default_float, 1.0f);
}

TEST_F(ContentBake, MenuAnimatorsRead) {
  for (const char* name : {"SelectionAnimP1", "SelectionAnimP2", "PoseAnimator"})
    EXPECT_TRUE(controller(name));
  EXPECT_GE(controller("SelectionAnimP1")->parameter_index("Ready"), 0);
}

TEST_F(ContentBake, StrikesCarryTheirEventsAndStepsMoveTheRoot) {
  std::string error;
  const auto jab = parse_clip_json(read(out_ / "Clips/LeftJab.json"), error);
  ASSERT_TRUE(jab) << error;
  EXPECT_FLOAT_EQ(jab->duration, 0.4f);
  bool armed = false;
  // Function and time must match on the same event. The time is compared exactly, so 0.14 has to
  // come through the bake and the JSON as the very same float.
  for (const ClipEvent& e : jab->events) armed |= e.function == "AttackFunction" && e.time == 0.14f;
  EXPECT_TRUE(armed);
  const auto step = parse_clip_json(read(out_ / "Clips/StepForward.json"), error);
  ASSERT_TRUE(step) << error;
  const BoneTrack& root = step->bones.front();
  // Checks that the first track belongs to the root before its movement is measured; the bake has
  // to write that track first.
  ASSERT_EQ(root.bone, "Bip001");
  // Only the net advance counts, last key minus first: 0.18 forward, give or take a millimetre.
  EXPECT_NEAR(root.translation.values.back().z - root.translation.values.front().z, 0.18f, 1e-3f);
}

// Every stand-up move of the catalogue, and every id between them, starts a strike state that has a near
// and a far version; a knockout code and a hit code each start a state of their own layer.
TEST_F(ContentBake, EveryMoveAndCodeReachesItsState) {
  const auto c = controller("NewBoxerAC 1");
  ASSERT_TRUE(c);
  // Plays the animator's choice by hand: walks the layer's transitions in order and returns the
  // target of the first one whose conditions all hold when the parameter has this value. Only
  // transitions with from -1 count, and those without conditions are passed over. With value 13, a
  // pair "greater than 12" and "less than 14" would hold. Returns null when nothing matches; the
  // pointer looks into the controller, so it lasts only as long as c.
  auto reached = [&](int layer, const char* parameter, int value) -> const State* {
    const int p = c->parameter_index(parameter);
    for (const Transition& t : c->layers[static_cast<size_t>(layer)].transitions) {
      if (t.from != -1 || t.conditions.empty()) continue;
      bool holds = true;
      for (const Condition& k : t.conditions) {
        // A condition on another parameter rules out the whole transition, since only one value is
        // known here. A state that needs two parameters thus counts as not reached.
        if (k.parameter != p) {
          holds = false;
          break;
        }
        const float v = static_cast<float>(value);
        // Exact comparison works because whole numbers of this size have exact float values. A
        // mode other than these three counts as not holding.
        holds = holds && (k.mode == ConditionMode::equals    ? v == k.threshold
                          : k.mode == ConditionMode::greater ? v > k.threshold
                          : k.mode == ConditionMode::less    ? v < k.threshold
                                                             : false);
      }
      if (holds) return &c->layers[static_cast<size_t>(layer)].states[static_cast<size_t>(t.to)];
    }
    return nullptr;
  };
  const YAML::Node moves = YAML::LoadFile(std::string(ZUB_CONTENT_DIR) + "/moves/standup.yaml")["moves"];
  int strikes = 0;
  for (const auto& m : moves) {
    const int id = m["Attack_Int"].as<int>();
    // Ids from 200 up are left out of both the strike checks and the count.
    if (id >= 200) continue;
    ++strikes;
    const State* s = reached(2, "Attack", id);
    ASSERT_TRUE(s) << "no strike state for attack " << id;
    EXPECT_EQ(s->motions.size(), 2u) << s->name << " blends a near and a far version";
    // Ids up to 12 need only a state with two motions; above that the state must also bear the
    // name of the move's template.
    if (id > 12) {
      EXPECT_EQ(s->name, m["template"].as<std::string>()) << "attack " << id;
    }
  }
  // Guards the loop itself, which would pass without checking anything if the catalogue were
  // empty. Adding or removing a move with an id below 200 means changing this number.
  EXPECT_EQ(strikes, 51);
  for (int id = 13; id < 150; ++id)
    EXPECT_TRUE(reached(2, "Attack", id)) << "attack " << id << " plays nothing";
  // A set drops repeated names, so its size equals the number of codes only when no two codes
  // share a state: if 21 and 999 led to the same fall, it would hold 7.
  std::set<std::string> falls;
  for (int code : {1, 2, 3, 4, 5, 6, 21, 999}) {
    const State* s = reached(0, "KO", code);
    ASSERT_TRUE(s) << "knockout code " << code;
    falls.insert(s->name);
  }
  EXPECT_EQ(falls.size(), 8u) << "each knockout code falls its own way";
  std::set<std::string> reactions;
  for (int code : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 30, 40, 41, 42}) {
    const State* s = reached(4, "Passiv", code);
    ASSERT_TRUE(s) << "hit code " << code;
    reactions.insert(s->name);
  }
  EXPECT_EQ(reactions.size(), 17u) << "each hit code has its own reaction";
}

// The grappling layer holds every state that the ground game reads by name, each with a clip, and the
// clinch codes start their holds.
TEST_F(ContentBake, GrapplingLayerHoldsTheGroundGamesStates) {
  const auto c = controller("NewBoxerAC 1");
  ASSERT_TRUE(c);
  const Layer& grappling = c->layers[5];
  for (const char* name :
       {"ClinchIdleDefnder", "IdleAttacker", "IdleDefender", "GroundLeftJab", "Ground_RightJab",
        "GroundHammerLeft", "GroundHammerRight", "ElbowLeft", "ElbowRight", "LeftPunchDefender",
        "RightPunchDefender", "ClinchIdleA", "ClinchIdleP", "Guitine Attacker Idle", "GuitineDefenderIdle",
        "ArmBarLooped", "ArmBarLoppedPassiv", "KneeBarAttackerIdle", "KneeBarDefenderIdle"}) {
    const int s = c->state_index(5, name);
    // Fatal, because the index is used on the next line.
    ASSERT_GE(s, 0) << name;
    EXPECT_EQ(grappling.states[static_cast<size_t>(s)].motions.size(), 1u) << name << " has its clip";
  }
  const int code = c->parameter_index("SubmissionInt");
  const std::map<int, std::string> holds = {{200, "ClinchIdleAttacker"},
                                            {201, "ClinchIdleDefnder"},
                                            {202, "ClinchKneeAttacker"},
                                            {203, "ClinchKneeDefender"}};
  for (const auto& [value, name] : holds) {
    bool found = false;
    // Looks for a transition whose single condition tests SubmissionInt against this value.
    // Several may share the value; one that leads to the named state is enough.
    for (const Transition& t : grappling.transitions)
      if (t.from == -1 && t.conditions.size() == 1 && t.conditions[0].parameter == code &&
          t.conditions[0].threshold == static_cast<float>(value))
        found |= grappling.states[static_cast<size_t>(t.to)].name == name;
    EXPECT_TRUE(found) << "SubmissionInt " << value << " starts " << name;
  }
}

}  // namespace
}  // namespace zub::bake
