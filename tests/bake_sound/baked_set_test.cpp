// The game's whole set of sounds and music bakes, passes every check (the bake stops otherwise) and
// lays out its folders as the game's resources read them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "sound/bake_sounds.h"

namespace zub::bake::sound {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> lines_of(const fs::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(BakedSounds, EveryFileIsListedInContentOrderAndPassesTheChecks) {
  const fs::path out = fs::temp_directory_path() / ("zub-sound-bake-test-" + std::to_string(::getpid()));
  fs::remove_all(out);
  BakeReport report;
  ASSERT_NO_THROW(report = bake_sounds(ZUB_CONTENT_DIR, out));

  std::set<std::string> listed;
  for (const char* top : {"Sounds", "Music"}) {
    for (const std::string& entry : lines_of(out / top / "index.txt")) {
      if (fs::is_directory(out / top / entry)) {
        const auto takes = lines_of(out / top / entry / "index.txt");
        EXPECT_GE(takes.size(), 2u) << entry;
        for (const std::string& take : takes) listed.insert(std::string(top) + "/" + entry + "/" + take);
      } else {
        listed.insert(std::string(top) + "/" + entry);
      }
    }
  }
  std::set<std::string> written;
  for (const Measurement& m : report.files) {
    written.insert(m.asset);
    EXPECT_TRUE(fs::exists(out / (m.asset + ".ogg"))) << m.asset;
  }
  EXPECT_EQ(listed, written);
  // The names that the fight and the menus play.
  for (const char* name :
       {"Sounds/Bell/1", "Sounds/Punch/6", "Sounds/KO", "Sounds/CrowdBig", "Music/Menu", "Music/WalkInThai"})
    EXPECT_TRUE(written.contains(name)) << name;
  EXPECT_LT(report.bytes, 20u * 1000 * 1000);
  fs::remove_all(out);
}

}  // namespace
}  // namespace zub::bake::sound
