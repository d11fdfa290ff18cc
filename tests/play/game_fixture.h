#pragma once
// The whole game under the driver, as zub-drive runs it: the game's scenes, the baked assets and the
// stores in a data folder of the test's own, which a restart keeps (a second start of the game).
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <memory>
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
    booted = boot({.data_folder = data, .offline = true, .seed = seed, .assets = ZUB_ASSETS_DIR});
    ASSERT_TRUE(booted.error.empty()) << booted.error;
    driver = std::make_unique<drive::Driver>(drive::Options{.data = data, .width = width, .height = height},
                                             *booted.stores);
  }
  Stores& stores() { return *booted.stores; }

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
  Booted booted;
  std::unique_ptr<drive::Driver> driver;
};

}  // namespace zub::testing
