// The monkey wanders through the screens by their buttons, taps and the back key, and never takes the
// way out of the game.
#include <gtest/gtest.h>

#include "drive_fixture.h"
#include "ui_builders.h"

namespace zub::testing {
namespace {

// The gym leads to the ring and the ring back to the gym; a large quit button covers most of the gym.
void gym(Scene& scene) {
  Object* root = canvas(scene);
  button(root, {0.1f, 0.1f}, "RING")->add_action("LoadLevel.LoadLevelFunc(DriveTestRingside)", [] {
    engine().load_scene("DriveTestRingside");
  });
  Button* quit = button(root, {0.6f, 0.6f}, "QUIT", {900, 500});
  quit->leaves_game = true;
  quit->add_action("Quit.Quit", [] { engine().load_scene("DriveTestOutside"); });
}

void ringside(Scene& scene) {
  button(canvas(scene), {0.5f, 0.5f}, "GYM")->add_action("LoadLevel.LoadLevelFunc(DriveTestGym)", [] {
    engine().load_scene("DriveTestGym");
  });
}

class MonkeyCommands : public DriveTest {
 protected:
  void SetUp() override {
    Engine::register_scene("DriveTestGym", gym);
    Engine::register_scene("DriveTestRingside", ringside);
    Engine::register_scene("DriveTestOutside", [](Scene&) {});
  }
  drive::Json wander(std::uint64_t seed) {
    drive::Options options;
    options.seed = seed;
    restart(options);
    ok("load DriveTestGym");
    return ok("monkey 20");
  }
};

TEST_F(MonkeyCommands, VisitsTheScreensButNeverLeavesTheGame) {
  const drive::Json answer = wander(3);
  EXPECT_EQ(answer["scenes"], drive::Json::array({"DriveTestGym", "DriveTestRingside"}));
  EXPECT_EQ(driver->engine().time().frame_count, 1 + 20 * 60);
  const std::string hash = ok("stats")["hash"];
  EXPECT_EQ(wander(3)["scenes"], answer["scenes"]);
  EXPECT_EQ(ok("stats")["hash"], hash) << "the same seed wanders the same way";
  EXPECT_EQ(run("monkey -1").value("error", ""), "a time cannot be negative");
}

}  // namespace
}  // namespace zub::testing
