// The stores in a data folder: what lasts, what is sealed, and how a start meets a bad folder.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <functional>
#include <random>

#include "platform/storage/stores.h"
#include "temp_folder.h"

namespace zub {
namespace {

namespace fs = std::filesystem;
using testing::read_bytes;
using testing::TempFolder;
using testing::write_bytes;

// Opens, closes and reopens the stores in a temporary folder, as successive starts of the game
// would, and looks at the files between. What write_sample commits, expect_sample has to find
// again after a reopen or a repair. open_ok expects a start without a problem and hands the stores
// to its caller. Destroying them frees the folder, which has to happen before the next open,
// because a folder in use refuses a second one.
std::unique_ptr<Stores> open_ok(const fs::path& folder) {
  OpenedStores opened = open_stores(folder);
  EXPECT_EQ(opened.problem, StoreProblem::none) << opened.message;
  return std::move(opened.stores);
}

// The commit at the end is needed, as closing the stores drops pending changes. A value changed
// here has to change in expect_sample too.
void write_sample(Stores& stores) {
  stores.protected_prefs().set_int("Gold", 1200);
  stores.protected_prefs().set_string("Player1", "Kiet");
  stores.plain_prefs().set_string("MenuScene", "MainMenu");
  stores.plain_prefs().set_float("Volume", 0.25f);
  stores.saves().save("Fighter.txt?tag=Level", 9);
  stores.saves().save("Fighter.txt?tag=Owned", true);
  stores.commit();
}

void expect_sample(Stores& stores) {
  EXPECT_EQ(stores.protected_prefs().get_int("Gold"), 1200);
  EXPECT_EQ(stores.protected_prefs().get_string("Player1"), "Kiet");
  EXPECT_EQ(stores.plain_prefs().get_string("MenuScene"), "MainMenu");
  EXPECT_EQ(stores.plain_prefs().get_float("Volume"), 0.25f);
  // Compares the stored value itself, because load_int would also accept a float.
  EXPECT_EQ(stores.saves().get("Fighter.txt?tag=Level"), StoredValue{9});
  EXPECT_EQ(stores.saves().get("Fighter.txt?tag=Owned"), StoredValue{true});
}

std::vector<fs::path> files_named(const fs::path& folder, std::string_view part) {
  std::vector<fs::path> found;
  for (auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().filename().string().find(part) != std::string::npos) found.push_back(entry.path());
  }
  return found;
}

TEST(StoresFolder, ValuesLastAcrossStartsWithTheirTypes) {
  TempFolder folder;
  // The stores are a temporary that dies at the end of this statement, so the next line finds the
  // folder free.
  write_sample(*open_ok(folder.path()));
  auto stores = open_ok(folder.path());
  expect_sample(*stores);
  stores->protected_prefs().remove("Gold");
  stores->saves().remove("Fighter.txt");
  stores->commit();
  // Closed by hand first: in the assignment below, the right side runs while the old stores would
  // still hold the folder.
  stores.reset();
  stores = open_ok(folder.path());
  EXPECT_FALSE(stores->protected_prefs().has("Gold"));
  EXPECT_FALSE(stores->saves().exists("Fighter.txt"));
  EXPECT_EQ(stores->protected_prefs().keys(), (std::vector<std::string>{"Player1"}));
}

TEST(StoresFolder, UncommittedChangesAreNotWritten) {
  TempFolder folder;
  // No commit follows, and closing at the end of the statement must not make one.
  open_ok(folder.path())->plain_prefs().set_int("Lost", 1);
  EXPECT_FALSE(open_ok(folder.path())->plain_prefs().has("Lost"));
}

TEST(StoresFolder, NoProtectedKeyOrValueIsInTheFolderAsPlainText) {
  TempFolder folder;
  const std::vector<std::string> secrets = {"ProtectedWalletKey", "987654321", "SecretFighterName"};
  auto stores = open_ok(folder.path());
  stores->protected_prefs().set_int("ProtectedWalletKey", 987654321);
  stores->protected_prefs().set_string("Player2", "SecretFighterName");
  stores->commit();
  auto search = [&](const char* when) {
    // Reads the raw bytes of every file, so whatever lies beside the database is searched as well.
    for (auto& entry : fs::directory_iterator(folder.path())) {
      std::string bytes = read_bytes(entry.path());
      for (auto& secret : secrets) {
        EXPECT_EQ(bytes.find(secret), std::string::npos) << secret << " in " << entry.path() << " " << when;
      }
    }
  };
  // Searched before closing too, since SQLite can hold recent changes in a side file while a
  // database is open.
  search("while open");
  stores.reset();
  open_ok(folder.path()).reset();  // a second start also writes the good copy
  search("after closing");
  EXPECT_FALSE(files_named(folder.path(), ".good").empty());

  struct stat key_file;
  ASSERT_EQ(stat((folder / "zub.key").c_str(), &key_file), 0);
  // The mask drops the file type and keeps the permissions: 0600 lets the owner alone read and
  // write.
  EXPECT_EQ(key_file.st_mode & 0777, 0600u);
  EXPECT_EQ(open_ok(folder.path())->protected_prefs().get_int("ProtectedWalletKey"), 987654321);
}

TEST(StoresFolder, ProtectedValuesNeedTheirKey) {
  TempFolder folder;
  write_sample(*open_ok(folder.path()));
  // A start without the key still succeeds. The protected values then read as missing, while the
  // plain ones do not depend on it.
  fs::remove(folder / "zub.key");
  auto stores = open_ok(folder.path());
  EXPECT_FALSE(stores->protected_prefs().has("Gold"));
  EXPECT_EQ(stores->plain_prefs().get_string("MenuScene"), "MainMenu");
}

TEST(StoresFolder, ASecondCopyOnTheSameFolderIsRefused) {
  TempFolder folder;
  auto first = open_ok(folder.path());
  OpenedStores second = open_stores(folder.path());
  EXPECT_EQ(second.problem, StoreProblem::second_instance);
  EXPECT_EQ(second.stores, nullptr);
  EXPECT_NE(second.message.find("already running"), std::string::npos) << second.message;
  first.reset();
  EXPECT_EQ(open_stores(folder.path()).problem, StoreProblem::none) << "the lock ends with the first copy";
}

TEST(StoresFolder, ANewerSchemaIsRefusedUntouched) {
  TempFolder folder;
  write_sample(*open_ok(folder.path()));
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((folder / "zub.db").c_str(), &db), SQLITE_OK);
  // SQLite keeps user_version in the file for the application's own use; 99 lies above the schema
  // number these stores accept.
  ASSERT_EQ(sqlite3_exec(db, "PRAGMA user_version = 99", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
  // Read after the version change and the close, so these are the very bytes that the refused
  // start meets.
  std::string before = read_bytes(folder / "zub.db");

  OpenedStores opened = open_stores(folder.path());
  EXPECT_EQ(opened.problem, StoreProblem::newer_schema);
  EXPECT_EQ(opened.stores, nullptr);
  EXPECT_NE(opened.message.find("newer version"), std::string::npos) << opened.message;
  EXPECT_EQ(read_bytes(folder / "zub.db"), before);
  // Too new is not damaged: the file stays under its name.
  EXPECT_TRUE(files_named(folder.path(), "damaged").empty());
}

TEST(StoresFolder, ADamagedFileIsSetAsideAndTheGoodCopyTakesOver) {
  // A fixed seed gives the same bytes in every run.
  std::mt19937 noise(7);
  std::string random_bytes(20000, '\0');
  for (char& c : random_bytes) c = static_cast<char>(noise());
  struct Case {
    const char* name;
    std::function<std::string(const std::string&)> damage;
  };
  // The header of an SQLite file is 100 bytes long, so 60 bytes cut into it, while half the file
  // keeps the header and loses pages.
  for (const Case& c : {Case{"cut inside the header", [](const std::string& b) { return b.substr(0, 60); }},
                        Case{"cut in half", [](const std::string& b) { return b.substr(0, b.size() / 2); }},
                        Case{"random bytes", [&](const std::string&) { return random_bytes; }}}) {
    // Three kinds of damage, each with and without a copy, make six runs, each in a fresh folder.
    for (bool with_good_copy : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (with_good_copy ? ", with a good copy" : ", without a good copy"));
      TempFolder folder;
      write_sample(*open_ok(folder.path()));
      open_ok(folder.path()).reset();  // this start keeps the sample as the good copy
      // With no copy to fall back on, the start has to go on with empty stores.
      if (!with_good_copy) fs::remove(folder / "zub.db.good");
      std::string damaged = c.damage(read_bytes(folder / "zub.db"));
      write_bytes(folder / "zub.db", damaged);

      OpenedStores opened = open_stores(folder.path());
      ASSERT_EQ(opened.problem, StoreProblem::none) << opened.message;
      // The start counts as good, yet its message has to tell of the damage.
      EXPECT_NE(opened.message.find("damaged"), std::string::npos);
      if (with_good_copy) {
        expect_sample(*opened.stores);
      } else {
        EXPECT_TRUE(opened.stores->saves().files().empty());
      }
      auto aside = files_named(folder.path(), "damaged");
      ASSERT_EQ(aside.size(), 1u);
      EXPECT_EQ(read_bytes(aside[0]), damaged) << "the damaged file is kept as it was";

      opened.stores->plain_prefs().set_int("After", 1);
      opened.stores->commit();
      // Closed so that the reopen below reads the value from the folder and is not refused.
      opened.stores.reset();
      EXPECT_EQ(open_ok(folder.path())->plain_prefs().get_int("After"), 1) << "the repaired folder works on";
    }
  }
}

}  // namespace
}  // namespace zub
