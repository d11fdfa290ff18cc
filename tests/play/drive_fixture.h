#pragma once
// A driver on stores in memory, and a shorthand that runs one script line.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "drive/driver.h"
#include "fake_stores.h"

namespace zub::testing {

class DriveTest : public ::testing::Test {
 protected:
  // Starts the driver again with other options; the stores stay.
  void restart(drive::Options options) {
    driver.reset();
    driver = std::make_unique<drive::Driver>(std::move(options), stores);
  }
  drive::Json run(const std::string& line) {
    auto answer = driver->run_line(line);
    EXPECT_TRUE(answer) << line;
    return answer ? *answer : drive::Json();
  }
  // Runs a line that must succeed, and gives its answer.
  drive::Json ok(const std::string& line) {
    drive::Json answer = run(line);
    EXPECT_EQ(answer.value("ok", false), true) << line << " -> " << answer.dump();
    return answer;
  }

  FakeStores stores;
  std::unique_ptr<drive::Driver> driver = std::make_unique<drive::Driver>(drive::Options{}, stores);
};

}  // namespace zub::testing
