// What the bake refuses, each naming the file and line at fault.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "body_pose.h"
#include "content_file.h"
#include "key_pose.h"
#include "motion_checks.h"
#include "rig_fixture.h"

namespace zub::bake {
namespace {

// The only named pose the clips can use, and also the body they strike at. The faulty clips below
// are changes from these numbers: the dragged foot goes from z 0.22 to 0.32, and the sunken one
// drops from y 0.076 to 0. Changing the stance can therefore change which fault a case shows.
constexpr const char* kPoses = R"(stance:
  pelvis: [0, 0.90, 0.0]
  pelvis_turn: [0, 25, 0]
  chest: [10, 15, 0]
  head: [8, -35, 0]
  l_hand: [-0.11, 1.49, 0.36]
  l_elbow: [-0.3, -1, -0.2]
  r_hand: [0.06, 1.50, 0.17]
  r_elbow: [0.4, -1, -0.3]
  l_foot: [-0.13, 0.076, 0.22]
  l_knee: [-0.2, 0, 1]
  r_foot: [0.17, 0.076, -0.22]
  r_knee: [0.6, 0, 1]
)";

// Bakes one clip file beside the poses above; returns the refusal, or "" when the clip passes.
std::string bake_one(const std::string& clip) {
  const auto dir =
      std::filesystem::temp_directory_path() / ("zub_motion_refusals_" + std::to_string(::getpid()));
  // Calls within one process share this path, so each starts from an empty folder and no clip from
  // an earlier case is read again.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  // The unnamed stream closes at the end of the statement, so the text is on disk before the
  // folder is read.
  std::ofstream(dir / "poses.yaml") << kPoses;
  std::ofstream(dir / "bad.yaml") << clip;
  // Reading and checking both sit inside the try, since a misspelt key is refused while reading
  // and a sliding foot only once the clip is checked. An exception of another type escapes and
  // fails the test.
  try {
    const BodySolver solver(fixture_rig());
    const BodyFrame target = solver.solve(read_poses(dir / "poses.yaml").at("stance"));
    for (const KeyClip& c : read_key_clips(dir)) check_clip(c, solver, target, sample_clip(c, solver, 60));
  } catch (const ContentError& e) {
    return e.what();
  }
  return "";
}

const std::string kJab = R"(name: Jab
target: {part: head, distance: 0.85}
keys:
  - {time: 0, pose: stance}
  - {time: 0.05, ease: out, pelvis_turn: [0, 32, 0], chest: [11, 18, 0], l_hand: [-0.10, 1.52, 0.40]}
  - {time: 0.14, ease: in, pelvis: [0, 0.88, 0.06], pelvis_turn: [0, 38, 0], chest: [14, 32, 0],
     l_hand: [-0.03, 1.66, 0.55]}
  - {time: 0.40, pose: stance}
events:
  - {time: 0.14, function: AttackFunction, int: 1}
)";

TEST(MotionRefusals, EachNamesFileLineAndFault) {
  struct Case {
    const char* what;
    std::string clip;
    const char* place;  // "file:line"
    const char* fault;
  };
  // Works on a copy and changes the first match only. If the text isn't found,
  // std::string::replace throws out_of_range, so a pattern that no longer fits the jab stops the
  // test.
  auto replace = [](std::string s, const std::string& from, const std::string& to) {
    return s.replace(s.find(from), from.size(), to);
  };
  const Case cases[] = {
      {"knee pointing back",
       "name: K\nkeys:\n  - {time: 0, pose: stance}\n  - {time: 0.3, l_knee: [0, 0, -1]}\n", "bad.yaml:4",
       "left knee bends backwards"},
      {"foot through the canvas",
       "name: C\nkeys:\n  - {time: 0, pose: stance}\n  - {time: 0.3, r_foot: [0.17, 0.0, -0.22]}\n",
       "bad.yaml:4", "right foot sinks into the canvas"},
      {"planted foot dragged",
       "name: S\nkeys:\n  - {time: 0, pose: stance}\n  - {time: 0.3, l_foot: [-0.13, 0.076, 0.32]}\n",
       "bad.yaml:4", "left foot slides"},
      {"event arms the idle hand", replace(kJab, "int: 1", "int: 4"), "bad.yaml:10",
       "arms the right hand, but the left hand moves fastest"},
      {"strike id that no limb throws", replace(kJab, "int: 1", "int: 148"), "bad.yaml:10",
       "attack 148 arms no hand or foot"},
      {"target out of reach", replace(kJab, "distance: 0.85", "distance: 1.6"), "bad.yaml:10",
       "left hand lands"},
      {"misspelt key", "name: M\nkeys:\n  - {time: 0, pose: stance, l_hnad: [0, 1, 0]}\n", "bad.yaml:3",
       "unknown key \"l_hnad\""},
  };
  for (const Case& c : cases) {
    const std::string error = bake_one(c.clip);
    // A clip that wrongly passes gives an empty message, so both searches fail and the case is
    // named.
    EXPECT_NE(error.find(c.place), std::string::npos) << c.what << ": " << error;
    EXPECT_NE(error.find(c.fault), std::string::npos) << c.what << ": " << error;
  }
  // Shows that the refusals above come from the single edit in each case and not from the jab they
  // share.
  EXPECT_EQ(bake_one(kJab), "") << "the well-made jab passes";
}

TEST(MotionRefusals, NearAndFarBlendMustArriveAcrossTheRange) {
  const auto dir =
      std::filesystem::temp_directory_path() / ("zub_motion_reach_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "poses.yaml") << kPoses;
  std::ofstream(dir / "jab.yaml") << kJab;
  // A "far" version that is the jab itself falls short beyond the near distance.
  std::string far = kJab;
  far.replace(far.find("name: Jab"), 9, "name: JabFar\nnear: Jab");
  // Only the stated distance moves, from 0.85 to 1.5; the keys stay those of the jab, so the hand
  // stops about 0.65 short at the far end.
  far.replace(far.find("distance: 0.85"), 14, "distance: 1.5");
  std::ofstream(dir / "jab_far.yaml") << far;
  const BodySolver solver(fixture_rig());
  const BodyFrame target = solver.solve(read_poses(dir / "poses.yaml").at("stance"));
  const auto clips = read_key_clips(dir);
  try {
    // The near clip goes first. Here it is clips[0], read from jab.yaml ahead of jab_far.yaml.
    check_reach(clips[0], clips[1], solver, target);
    ADD_FAILURE() << "a blend that stops short passed";
  } catch (const ContentError& e) {
    EXPECT_NE(std::string(e.what()).find("jab_far.yaml:2: JabFar: blended with \"Jab\""), std::string::npos)
        << e.what();
  }
}

// A near strike that names its far distance gets a far version stepping in to land there, its feet
// planted while they stand; one that leaves a foot behind is refused.
TEST(MotionRefusals, MadeFarVersionStepsInAndArrives) {
  const auto dir =
      std::filesystem::temp_directory_path() / ("zub_motion_lunge_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "poses.yaml") << kPoses;
  std::string jab = kJab;
  jab.replace(
      jab.find("keys:"), 5,
      "far: {distance: 1.6, travel: [0, 0.14], steps: [[l_foot, 0, 0.12], [r_foot, 0.16, 0.3]]}\nkeys:");
  std::ofstream(dir / "jab.yaml") << jab;
  const BodySolver solver(fixture_rig());
  const BodyFrame target = solver.solve(read_poses(dir / "poses.yaml").at("stance"));
  const auto clips = read_key_clips(dir);
  // One file gives two clips, with the made far version ahead of the near one it comes from; the
  // order is the reverse of the test above.
  ASSERT_EQ(clips.size(), 2u);
  const KeyClip& far = clips[0];
  EXPECT_EQ(far.name, "JabFar");
  EXPECT_EQ(far.near, "Jab");
  for (const KeyClip& c : clips) EXPECT_NO_THROW(check_clip(c, solver, target, sample_clip(c, solver, 60)));
  EXPECT_NO_THROW(check_reach(clips[1], far, solver, target));
  const SampledClip s = sample_clip(far, solver, 60);
  // Joint 0 is the root. The strike keeps its own reach of 0.85, so landing at 1.6 takes a root
  // advance of 1.6 - 0.85 = 0.75.
  EXPECT_NEAR(s.frames.back().joint[0].z, 1.6f - 0.85f, 1e-3f) << "the root ends the reach further on";

  std::string one_foot = jab;
  // Cuts the 21 characters of the right foot's step, leaving the left foot as the only one that
  // moves.
  one_foot.replace(one_foot.find(", [r_foot, 0.16, 0.3]"), 21, "");
  // Overwrites the good file, so the refusal can only come from this version. Reading alone must
  // raise it, before any clip is sampled or checked.
  std::ofstream(dir / "jab.yaml") << one_foot;
  try {
    read_key_clips(dir);
    ADD_FAILURE() << "a far version with one foot left behind passed";
  } catch (const ContentError& e) {
    EXPECT_NE(std::string(e.what()).find("jab.yaml:3"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("both feet step"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace zub::bake
