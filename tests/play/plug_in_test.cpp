// A subsystem plugs into the driver from a file of its own: its setup, a command with its own state, a
// condition of `until`, a field of `stats` and a part of the hash, all without touching the driver.
#include <gtest/gtest.h>

#include "drive/state_hash.h"
#include "drive_fixture.h"

namespace zub::testing {
namespace {

// What the plugged-in subsystem keeps between commands.
struct Bell {
  int rings = 0;
  int setups = 0;
};

}  // namespace
}  // namespace zub::testing

namespace zub::drive {

ZUB_DRIVE_COMMANDS(test_bell) {
  using testing::Bell;
  table.setup("test_bell", [](Driver& driver) { ++driver.state<Bell>().setups; });
  table.command("ring", "ring TIMES", [](Driver& driver, const Args& args) {
    args.expect(1);
    driver.state<Bell>().rings += static_cast<int>(args.integer(0));
    return Json{{"rings", driver.state<Bell>().rings}};
  });
  table.condition("rings", "until rings COUNT LIMIT", [](Driver& driver, const Args& args) {
    args.expect(1);
    const long long wanted = args.integer(0);
    return std::function<bool()>([&driver, wanted] {
      driver.state<Bell>().rings += 1;  // one ring a frame while waiting
      return driver.state<Bell>().rings >= wanted;
    });
  });
  table.stat("rings", [](Driver& driver) { return driver.state<Bell>().rings; });
  table.hash_part("test_bell", [](Driver& driver, StateHash& hash) {
    hash.add(std::int64_t{driver.state<Bell>().rings});
  });
}

}  // namespace zub::drive

namespace zub::testing {
namespace {

using PlugIn = DriveTest;

TEST_F(PlugIn, ASubsystemsFileAddsCommandsConditionsStatsAndHash) {
  EXPECT_EQ(driver->state<Bell>().setups, 1) << "setup runs once as the driver starts";
  const std::string silent = ok("stats")["hash"];
  EXPECT_EQ(ok("ring 2")["rings"], 2);
  EXPECT_EQ(ok("ring 1")["rings"], 3) << "the state lasts from one command to the next";
  EXPECT_EQ(ok("until rings 10 1")["seconds"], 6.0 / 60);
  EXPECT_EQ(run("until rings 1000 0.1").value("error", ""), "still not rings 1000 after 0.1 s");
  EXPECT_EQ(run("until rings").value("error", ""), "usage: until KIND ... LIMIT");
  EXPECT_EQ(run("until rings 5").value("error", ""), "usage: until rings COUNT LIMIT");
  const drive::Json stats = ok("stats");
  EXPECT_EQ(stats["rings"], driver->state<Bell>().rings);
  EXPECT_NE(stats["hash"], silent);

  restart();
  EXPECT_EQ(driver->state<Bell>().rings, 0) << "a new driver has new states";
  EXPECT_EQ(ok("stats")["hash"], silent);
}

}  // namespace
}  // namespace zub::testing
