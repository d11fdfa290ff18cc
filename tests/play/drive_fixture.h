#pragma once
// A driver on stores in memory, and shorthands that run one script line.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "drive/driver.h"
#include "platform/storage/cached_stores.h"

namespace zub::testing {

class DriveTest : public ::testing::Test {
 protected:
  // Starts the driver again with other options and empty stores.
  void restart(drive::Options options = {}) {
    driver.reset();
    stores = std::make_unique<CachedStores>();
    driver = std::make_unique<drive::Driver>(std::move(options), *stores);
  }
  // Nothing waits to be written.
  bool committed() {
    return stores->protected_prefs().table().changes().empty() &&
           stores->plain_prefs().table().changes().empty() && stores->saves().table().changes().empty();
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

  std::unique_ptr<CachedStores> stores = std::make_unique<CachedStores>();
  std::unique_ptr<drive::Driver> driver = std::make_unique<drive::Driver>(drive::Options{}, *stores);
};

}  // namespace zub::testing
