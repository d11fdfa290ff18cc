// get, set and delete on the three stores, and the state hash over them.
#include <gtest/gtest.h>

#include "drive_fixture.h"
#include "platform/random.h"

#include <set>

namespace zub::testing {
namespace {

using StoreCommands = DriveTest;

TEST_F(StoreCommands, SetWritesAtOnceAndGetReadsWhatWasSet) {
  struct Case {
    const char* store;
    const char* key;
    // Added to the set command as it stands, quotes included; value is what get must then answer.
    const char* type_and_value;
    drive::Json value;
  };
  // The float must come back as 0.1: a 32-bit float merely widened to a double would read about
  // 0.10000000149 and fail. An empty string is a stored value and differs from null, the answer
  // for a key that is not there.
  const Case cases[] = {
      {"protected", "Gold", "int -250", -250},
      {"protected", "Fake_Power", "float 0.1", 0.1},
      {"plain", "CountryCode", "string 'NL'", "NL"},
      {"plain", "MenuScene", "string ''", ""},
      {"save", "Player1.txt?tag=Name", "string 'Vusk Amrado'", "Vusk Amrado"},
      {"save", "Player1.txt?tag=Thai", "bool true", true},
      {"save", "Player1.txt?tag=Height", "int 182", 182},
  };
  for (const Case& c : cases) {
    const std::string where = std::string(c.store) + " " + c.key;
    // Reading an absent key succeeds with null, and this also shows that the row starts from
    // nothing.
    EXPECT_EQ(ok("get " + where)["value"], nullptr) << where;
    ok("set " + where + " " + c.type_and_value);
    EXPECT_TRUE(committed()) << "set writes the store at once";
    EXPECT_EQ(ok("get " + where)["value"], c.value) << where;
    // Deleting leaves the store clean for the next row, which may use the same file.
    ok("delete " + where);
    EXPECT_TRUE(committed()) << "delete writes the store at once";
    EXPECT_EQ(ok("get " + where)["value"], nullptr) << where;
  }
  // The loop has deleted this tag, so it is set once more and then read through the game's own
  // saves instead of the driver.
  ok("set save Player1.txt?tag=Height int 182");
  EXPECT_EQ(saves().get("Player1.txt?tag=Height"), StoredValue{182}) << "the game sees what the driver set";
}

TEST_F(StoreCommands, RefusesWhatAStoreCannotHold) {
  struct Case {
    const char* line;
    const char* error;
  };
  // Each row breaks one rule. 3000000000 is a whole number but lies above 2147483647, the largest
  // 32-bit int; bool is a known type, but only a save can hold it.
  const Case cases[] = {
      {"get vault Gold", "no store named \"vault\": it is protected, plain or save"},
      {"set plain Gold int", "usage: set protected|plain|save KEY int|float|bool|string VALUE"},
      {"set plain Gold int 1.5", "not a whole number: \"1.5\""},
      {"set plain Gold int 3000000000", "out of the range of an int: 3000000000"},
      {"set save A.txt?tag=B bool yes", "not true or false: \"yes\""},
      {"set save A.txt?tag=B date today", "no type named \"date\": it is int, float, bool or string"},
      {"set protected Flag bool true", "a preference holds an int, a float or a string"},
      {"set save Player1.txt int 3", "a value is saved at a tag: FILE?tag=NAME"},
      {"delete plain", "usage: delete protected|plain|save KEY"},
  };
  for (const Case& c : cases) EXPECT_EQ(run(c.line).value("error", ""), c.error) << c.line;
  // A refused set must leave no trace, not even an empty file for A.txt.
  EXPECT_TRUE(stores->plain_prefs().keys().empty());
  EXPECT_TRUE(stores->saves().files().empty());
}

// The optional is opened without a check, because stats always gives an answer.
std::string hash_of(drive::Driver& driver) { return (*driver.run_line("stats"))["hash"]; }
std::string hash_of(const std::unique_ptr<drive::Driver>& driver) { return hash_of(*driver); }

// Going from 100 to 200 and back must give the first hash again, and deleting the key must give
// the hash of the empty store, so nothing of the path taken may enter it.
TEST_F(StoreCommands, HashFollowsTheStoredStateNotItsHistory) {
  const std::string empty = hash_of(driver);
  ok("set protected Gold int 100");
  const std::string hundred = hash_of(driver);
  ok("set protected Gold int 200");
  EXPECT_NE(hash_of(driver), hundred);
  ok("set protected Gold int 100");
  EXPECT_EQ(hash_of(driver), hundred);
  ok("delete protected Gold");
  EXPECT_EQ(hash_of(driver), empty);

  // The same key and number in another store, or of another type, is another state.
  std::set<std::string> hashes;
  // All four lines store the number 1 under the name Gold and differ only in store or type; the
  // set reaches 4 entries only if no two hashes agree.
  for (const char* line : {"set protected Gold int 1", "set plain Gold int 1", "set protected Gold float 1",
                           "set save Gold.txt?tag=Gold int 1"}) {
    restart();
    ok(line);
    hashes.insert(hash_of(driver));
  }
  EXPECT_EQ(hashes.size(), 4u);
}

// Rolls the game's random source every frame and keeps the last roll in the game's protected store.
struct Dice : Component {
  // One roll is drawn per frame, so the stored number depends on both the seed and the count of
  // frames played.
  void Update() override { protected_prefs().set_int("Roll", random().range(0, 1'000'000)); }
};

TEST_F(StoreCommands, SameSeedAndInputGiveTheSameHash) {
  Engine::register_scene("DriveTestDice", [](Scene& scene) { scene.create("dice")->add<Dice>(); });
  // Plays the same commands on a new driver with the given seed and returns the final hash. At 60
  // frames a second that is 1 + 60 + 30 = 91 rolls, the first from load.
  auto play = [this](std::uint64_t seed) {
    drive::Options options;
    options.seed = seed;
    restart(options);
    for (const char* line : {"load DriveTestDice", "wait 1", "set plain Name string Kelvas", "wait 0.5"})
      ok(line);
    return hash_of(driver);
  };
  // The seed is the only thing that differs between these calls, so it alone must decide whether
  // the hashes agree.
  EXPECT_EQ(play(7), play(7));
  EXPECT_NE(play(7), play(8));
}

}  // namespace
}  // namespace zub::testing
