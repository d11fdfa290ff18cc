// The real clips and animators bake, and the animator reads what the bake writes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <sstream>

#include "bake_motion.h"
#include "platform/animation/clip_json.h"
#include "platform/animation/controller_json.h"
#include "rig_fixture.h"

namespace zub::bake {
namespace {

std::string read(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class ContentBake : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    out_ = std::filesystem::temp_directory_path() / ("zub_motion_bake_test_" + std::to_string(::getpid()));
    std::filesystem::remove_all(out_);
    bake_motion(fixture_rig(), ZUB_CONTENT_DIR, out_);
  }
  std::shared_ptr<Controller> controller(const std::string& name) {
    std::string error;
    ClipSource clips = [&](std::string_view clip) -> std::shared_ptr<const Clip> {
      std::string clip_error;
      auto parsed = parse_clip_json(read(out_ / (std::string(clip) + ".json")), clip_error);
      EXPECT_TRUE(parsed) << clip << ": " << clip_error;
      return parsed ? std::make_shared<const Clip>(*parsed) : nullptr;
    };
    auto c = parse_controller_json(read(out_ / "Controllers" / (name + ".json")), clips, error);
    EXPECT_TRUE(c) << name << ": " << error;
    return c;
  }
  static inline std::filesystem::path out_;
};

TEST_F(ContentBake, FightersAnimatorKeepsTheLayerContract) {
  const auto c = controller("NewBoxerAC 1");
  ASSERT_TRUE(c);
  ASSERT_EQ(c->layers.size(), 9u);
  const std::map<int, std::string> defaults = {{1, "idle"},     {2, "NoAttack"},  {3, "New State"},
                                               {4, "NoPassiv"}, {5, "New State"}, {6, "NoBlock"}};
  for (const auto& [layer, name] : defaults) EXPECT_EQ(c->layers[layer].states[0].name, name) << layer;
  for (size_t l = 2; l < c->layers.size(); ++l)
    EXPECT_TRUE(c->layers[l].states[0].motions.empty()) << c->layers[l].name << "'s default holds a pose";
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
  for (const ClipEvent& e : jab->events) armed |= e.function == "AttackFunction" && e.time == 0.14f;
  EXPECT_TRUE(armed);
  const auto step = parse_clip_json(read(out_ / "Clips/StepForward.json"), error);
  ASSERT_TRUE(step) << error;
  const BoneTrack& root = step->bones.front();
  ASSERT_EQ(root.bone, "Bip001");
  EXPECT_NEAR(root.translation.values.back().z - root.translation.values.front().z, 0.18f, 1e-3f);
}

}  // namespace
}  // namespace zub::bake
