// The driver's own commands over the scene core: answers, refusals, and time that moves only inside a
// command.
#include <gtest/gtest.h>

#include "drive_fixture.h"
#include "platform/log.h"
#include "platform/resources/resources.h"

namespace zub::testing {
namespace {

// Counts its frames, stops game time, and after half a second of real time leaves for the hall.
struct Usher : Component {
  // Counts for this object alone; loading the scene again makes a new usher that starts from 0.
  int updates = 0;
  void Start() override {
    // With the scale at 0 game time stands still while frames go on, which lets the tests tell
    // real time from game time.
    time().time_scale = 0;
    start_routine(leave());
  }
  void Update() override { ++updates; }
  Routine leave() {
    // The wait must be in real time: one in game time would never end under a scale of 0.
    co_await real_seconds(0.5f);
    engine().load_scene("DriveTestHall");
  }
};

// Logs an error and asks for an asset that is not there.
struct Broken : Component {
  // Start runs within the frame that load plays, so both reports are already counted when load
  // answers.
  void Start() override {
    log::error("the fixture breaks on purpose");
    const std::string_view extensions[] = {".png"};
    // The result is dropped on purpose: asking is enough to put the name on the list of missing
    // assets.
    resources::find("Nowhere/Nothing", extensions);
  }
};

class SceneCommands : public DriveTest {
 protected:
  // Scenes are registered with the Engine class and not with one driver, so they are still known
  // after restart() makes a new one.
  void SetUp() override {
    Engine::register_scene("DriveTestRing", [](Scene& scene) { scene.create("usher")->add<Usher>(); });
    Engine::register_scene("DriveTestHall", [](Scene&) {});
    Engine::register_scene("DriveTestBroken", [](Scene& scene) { scene.create("broken")->add<Broken>(); });
  }
  // Looked up afresh on each call, because a load or a restart replaces the object; call it only
  // while DriveTestRing is the scene.
  Usher& usher() { return *driver->engine().find("usher")->get<Usher>(); }
};

TEST_F(SceneCommands, RefusalsNameTheirCause) {
  struct Case {
    const char* line;
    const char* error;
  };
  // The rows also fix the order of the checks. "until scene 3" lacks an argument and gets the
  // usage line, while "until scene DriveTestHall later" has enough of them and is refused for its
  // limit. "nan" counts as no number, although common parsers accept it.
  const Case cases[] = {
      {"frobnicate", "unknown command: frobnicate"},
      {"fight", "no fight on show"},
      {"until phase sparring 3", "unknown phase: sparring"},
      {"until weather sunny 3", "unknown condition: weather"},
      {"until", "usage: until KIND ... LIMIT"},
      {"until scene DriveTestHall", "usage: until scene NAME LIMIT"},
      {"until scene 3", "usage: until scene NAME LIMIT"},
      {"until scene DriveTestHall later", "not a number: \"later\""},
      {"until scene Nowhere 3", "there is no scene named \"Nowhere\""},
      {"wait", "usage: wait SECONDS"},
      {"wait soon", "not a number: \"soon\""},
      {"wait nan", "not a number: \"nan\""},
      {"wait -1", "a time cannot be negative"},
      {"load", "usage: load SCENE"},
      {"load Nowhere", "there is no scene named \"Nowhere\""},
      {"start now", "usage: start"},
      {"type \"unfinished", "unterminated double quote"},
  };
  for (const Case& c : cases) {
    const drive::Json answer = run(c.line);
    // rfind from position 0 asks whether the text starts with this prefix, so "ok" must come first
    // in the answer and "error" second.
    EXPECT_EQ(answer.dump().rfind(R"({"ok":false,"error":)", 0), 0u) << answer.dump();
    EXPECT_EQ(answer.value("error", ""), c.error) << c.line;
  }
  EXPECT_EQ(driver->engine().time().frame_count, 0) << "a refused command runs no frame";
}

TEST_F(SceneCommands, BlankLinesAndCommentsAnswerNothing) {
  // run_line gives back an empty optional when there is nothing to answer, which is not the same
  // as a refusal.
  EXPECT_FALSE(driver->run_line(""));
  EXPECT_FALSE(driver->run_line("   # wait 5"));
}

TEST_F(SceneCommands, StartOpensTheStartupSceneOrSaysItIsMissing) {
  drive::Options options;
  options.start_scene = "DriveTestMissing";
  restart(options);
  // A missing startup scene does not keep the driver from being built; it is reported only when
  // start is run.
  EXPECT_EQ(run("start").value("error", ""), "there is no scene named \"DriveTestMissing\"");

  options.start_scene = "DriveTestRing";
  restart(options);
  // The whole text is compared, so start may not add fields to its answer.
  EXPECT_EQ(ok("start").dump(), R"({"ok":true})");
  EXPECT_EQ(ok("stats")["scene"], "DriveTestRing");
  EXPECT_EQ(usher().updates, 1) << "start runs the scene's first frame";
}

TEST_F(SceneCommands, GameTimeMovesOnlyInsideCommandsAndWaitIsUnscaled) {
  EXPECT_EQ(ok("stats")["frames"], 0);
  ok("load DriveTestRing");
  // Loading plays one frame. The second reading shows that stats itself plays none.
  EXPECT_EQ(ok("stats")["frames"], 1);
  EXPECT_EQ(ok("stats")["frames"], 1);
  const double game_time = driver->engine().time().time;
  ok("wait 0.25");
  // 0.25 s at 60 frames a second is 15 frames, and the one played by load makes 16.
  EXPECT_EQ(usher().updates, 16);
  EXPECT_EQ(driver->engine().time().time, game_time) << "the usher stopped game time; wait runs real time";
  ok("wait 0");
  EXPECT_EQ(ok("stats")["frames"], 16);
}

TEST_F(SceneCommands, UntilSceneRunsTillTheChangeOrTheLimit) {
  ok("load DriveTestRing");
  // The condition is tested before the first frame, hence exactly 0 seconds.
  EXPECT_EQ(ok("until scene DriveTestRing 1")["seconds"], 0) << "a condition that holds takes no frame";

  const double seconds = ok("until scene DriveTestHall 2")["seconds"];
  // The change may come up to a frame and a half early or late: 1.5 / 60 = 0.025 s, so 0.475 to
  // 0.525 passes.
  EXPECT_NEAR(seconds, 0.5, 1.5 / 60);
  EXPECT_EQ(ok("stats")["scene"], "DriveTestHall");

  const long frames = driver->engine().time().frame_count;
  const drive::Json late = run("until scene DriveTestRing 0.25");
  EXPECT_EQ(late.value("error", ""), "still not scene DriveTestRing after 0.25 s");
  // A wait that runs out still tells how long it lasted, and its 0.25 s are the 15 frames counted
  // below.
  EXPECT_EQ(late["seconds"], 0.25);
  EXPECT_EQ(driver->engine().time().frame_count - frames, 15);
}

TEST_F(SceneCommands, StatsCountErrorsAndMissingAssets) {
  const drive::Json before = ok("stats");
  ok("load DriveTestBroken");
  const drive::Json after = ok("stats");
  // Only the difference is checked, so errors logged earlier do not matter. It is 1 although an
  // asset was missing too: missing assets are listed apart from errors.
  EXPECT_EQ(after["errors"].get<int>() - before["errors"].get<int>(), 1);
  const auto& missing = after["missing"];
  EXPECT_NE(std::find(missing.begin(), missing.end(), "Nowhere/Nothing"), missing.end());
  EXPECT_GT(after["rss_mib"].get<double>(), 1);
  EXPECT_GE(after["peak_mib"].get<double>(), after["rss_mib"].get<double>());
  EXPECT_EQ(after["hash"].get<std::string>().size(), 16u);
}

TEST_F(SceneCommands, HelpListsWhatIsStillToCome) {
  const drive::Json help = ok("help");
  const auto& usages = help["commands"];
  EXPECT_NE(std::find(usages.begin(), usages.end(), "wait SECONDS"), usages.end());
  const auto& missing = help["not_available"];
  EXPECT_EQ(std::find(missing.begin(), missing.end(), "wait"), missing.end());
  // Whatever it lists is refused as still to come.
  for (const auto& name : missing) {
    // These entries name conditions of until and are not commands by themselves, so they cannot be
    // run as they stand.
    if (name.get<std::string>().rfind("until ", 0) == 0) continue;
    EXPECT_EQ(run(name.get<std::string>())["error"], "not available yet") << name;
  }
}

}  // namespace
}  // namespace zub::testing
