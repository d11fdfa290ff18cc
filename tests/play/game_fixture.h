#pragma once
// The whole game under the driver, as zub-drive runs it: the game's scenes, the baked assets and the
// stores in a data folder of the test's own, which a restart keeps (a second start of the game).
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/boot.h"
#include "drive/driver.h"
#include "scenes/scenes.h"

namespace zub::testing {

class GameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    static const bool registered = (register_scenes(), true);
    (void)registered;
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    data = std::filesystem::temp_directory_path() /
           ("zub-game-" + std::to_string(getpid()) + "-" + info->test_suite_name() + "-" + info->name());
    std::filesystem::remove_all(data);
    start();
  }
  void TearDown() override {
    driver.reset();
    booted.stores.reset();
    std::filesystem::remove_all(data);
  }
  // Starts the game again on the same data folder.
  void start(int width = 1280, int height = 720, std::uint64_t seed = 1) {
    driver.reset();
    booted.stores.reset();
    booted = boot({.data_folder = data,
                   .server = server_url,
                   .offline = !server_url,
                   .seed = seed,
                   .assets = ZUB_ASSETS_DIR});
    ASSERT_TRUE(booted.error.empty()) << booted.error;
    driver = std::make_unique<drive::Driver>(drive::Options{.data = data, .width = width, .height = height},
                                             *booted.stores);
  }
  Stores& stores() { return *booted.stores; }
  // Walks at the opponent and jabs, as a player would, until the fight is decided.
  std::string fight_to_a_finish() {
    ok("until phase stand-up 60");
    std::string key = "D";
    double last = 1e9;
    for (int step = 0; step < 4000; ++step) {
      const drive::Json f = ok("fight");
      const std::string phase = f["phase"];
      if (phase == "finale" || phase == "board") return f.value("ending", "");
      if (phase != "stand-up") {
        ok("wait 0.5");
        continue;
      }
      const double d = f["distance"];
      if (d > 0.95) {
        // The stick is read by the camera's view: turn round when the last step took him away.
        if (d > last + 0.05) key = key == "D" ? "A" : "D";
        last = d;
        ok("key " + key + " down");
        ok("wait 0.3");
        ok("key " + key + " up");
      } else {
        last = 1e9;
        ok("key J down");
        ok("wait 0.05");
        ok("key J up");
        ok("wait 0.3");
      }
    }
    return "";
  }

  drive::Json run(const std::string& line) {
    auto answer = driver->run_line(line);
    EXPECT_TRUE(answer) << line;
    return answer ? *answer : drive::Json();
  }
  drive::Json ok(const std::string& line) {
    drive::Json answer = run(line);
    EXPECT_EQ(answer.value("ok", false), true) << line << " -> " << answer.dump();
    return answer;
  }
  // Whether a visible button carries the action.
  bool has_button(const std::string& action) {
    const drive::Json screen = ok("screen");
    for (const auto& b : screen["buttons"])
      for (const auto& a : b["actions"])
        if (a == action) return true;
    return false;
  }

  std::filesystem::path data;
  std::optional<std::string> server_url;  // the game's server; none: offline
  Booted booted;
  std::unique_ptr<drive::Driver> driver;
};

}  // namespace zub::testing
