// A wrong name or number in a sound list or a score stops the bake with the file and line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/resources/content_file.h"
#include "sound/score.h"
#include "sound/sound_list.h"

namespace zub::bake::sound {
namespace {

namespace fs = std::filesystem;

// Gives each test a folder of its own to fill with small content files, then turns the reader's
// exception into a string the test can search.
class SoundContentErrors : public ::testing::Test {
 protected:
  // The test's name in the path keeps tests of this suite apart when they run at once, and the
  // first remove_all clears what an interrupted run left behind.
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("zub-sound-content-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  // Runs even when an ASSERT has ended the test early, so the folder doesn't outlive it.
  void TearDown() override { fs::remove_all(dir_); }
  // Replaces any earlier file of that name, which lets a loop of cases reuse one. The stream
  // closes within the statement, so a read that follows sees the full text.
  void write(const std::string& name, const std::string& text) { std::ofstream(dir_ / name) << text; }
  // The message of the error that reading throws, or "" when it reads.
  template <typename Read>
  std::string error_of(Read read) {
    // Only content errors are turned into text; another exception goes on to gtest and fails the
    // test. An empty result makes the callers' searches fail, so content that wrongly reads is
    // caught too.
    try {
      read();
    } catch (const content::Error& e) {
      return e.what();
    }
    return "";
  }
  fs::path dir_;
};

// Here "file" holds the content to write, not a path, and "expected" is relative to the test's
// folder, which the tests put in front before they search.
struct Case {
  std::string what;
  std::string file;
  std::string expected;  // the start of the message: file:line
  std::string mentions;  // a word the message must hold
};

constexpr const char* kGoodSound =
    "  - name: Thump\n    length: 0.3\n    layers:\n      - {tone: 80, decay: 0.1}\n";

TEST_F(SoundContentErrors, AWrongSoundEntryNamesItsFileAndLine) {
  const Case cases[] = {
      {"misspelt key", "sounds:\n  - name: A\n    lenght: 0.3\n    layers: [{tone: 80}]\n", "fight.yaml:3",
       "lenght"},
      {"number out of range",
       "sounds:\n  - name: A\n    length: 0.3\n    layers:\n      - {tone: 80, decay: -1}\n", "fight.yaml:5",
       "decay"},
      {"not a number", "sounds:\n  - name: A\n    length: short\n    layers: [{tone: 80}]\n", "fight.yaml:3",
       "number"},
      {"tone and noise",
       "sounds:\n  - name: A\n    length: 0.3\n    layers:\n      - {tone: 80, noise: [1, 2]}\n",
       "fight.yaml:5", "either"},
      {"band upside down",
       "sounds:\n  - name: A\n    length: 0.3\n    layers:\n      - {noise: [5000, 100]}\n", "fight.yaml:5",
       "low"},
      {"bad name", "sounds:\n  - name: Big Bell\n    length: 0.3\n    layers: [{tone: 80}]\n", "fight.yaml:2",
       "name"},
      {"named twice", std::string("sounds:\n") + kGoodSound + kGoodSound, "fight.yaml:6", "twice"},
      {"unknown voice", "sounds:\n  - name: A\n    say: Hello\n    voice: robot\n", "fight.yaml:4", "robot"},
      {"repeat without spacing",
       "sounds:\n  - name: A\n    length: 1\n    layers:\n      - {tone: 80, repeat: 3}\n", "fight.yaml:5",
       "every"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The index names the file without its ".yaml". It has to be there, or the reader would have
    // something other than the faulty entry to complain about.
    write("index.txt", "fight\n");
    write("fight.yaml", c.file);
    const std::string message = error_of([&] { read_sound_list(dir_); });
    EXPECT_NE(message.find((dir_ / c.expected).string() + ":"), std::string::npos) << message;
    EXPECT_NE(message.find(c.mentions), std::string::npos) << message;
  }
}

// Three faults in turn in one folder, so the order of writes matters: "ring" must be listed before
// ring.yaml exists, and the file is made only for the last step, where it is the one left out.
// That error names no line, as no index entry is at fault.
TEST_F(SoundContentErrors, TheIndexMustListEveryFileOnce) {
  write("fight.yaml", std::string("sounds:\n") + kGoodSound);
  write("index.txt", "fight\nring\n");
  EXPECT_NE(error_of([&] { read_sound_list(dir_); }).find("index.txt:2: \"ring\" has no file"),
            std::string::npos);
  write("index.txt", "fight\nfight\n");
  EXPECT_NE(error_of([&] { read_sound_list(dir_); }).find("index.txt:2: \"fight\" is listed twice"),
            std::string::npos);
  write("ring.yaml", std::string("sounds:\n") + kGoodSound);
  write("index.txt", "fight\n");
  EXPECT_NE(error_of([&] { read_sound_list(dir_); }).find("ring.yaml: not listed"), std::string::npos);
}

TEST_F(SoundContentErrors, AWrongBarNamesItsLine) {
  // Bars are added up in beats, four unless the score says otherwise, and a note without a length
  // takes the one before it. "c4:2 d4:3" makes 5, while "c4:1 d4" makes 2 where "beats: 3" asks
  // for 3.
  const Case cases[] = {
      {"bar too long", "parts:\n  - program: piano\n    bars:\n      - c4:1 d4 e4 f4\n      - c4:2 d4:3\n",
       "Song.yaml:5", "5 beats, not 4"},
      {"bar too short", "beats: 3\nparts:\n  - program: piano\n    bars: [\"c4:1 d4\"]\n", "Song.yaml:4",
       "not 3"},
      {"unknown note", "parts:\n  - program: piano\n    bars:\n      - h4:4\n", "Song.yaml:4", "h4"},
      {"unknown drum", "parts:\n  - drums: true\n    bars:\n      - kick:2 gong:2\n", "Song.yaml:4", "gong"},
      {"unknown instrument", "parts:\n  - program: bagpipes\n    bars: [\"c4:4\"]\n", "Song.yaml:2",
       "bagpipes"},
      {"bad length", "parts:\n  - program: piano\n    bars: [\"c4:0 d4:4\"]\n", "Song.yaml:3", "length"},
      {"tempo out of range", "tempo: 1000\nparts:\n  - program: piano\n    bars: [\"c4:4\"]\n", "Song.yaml:1",
       "tempo"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    write("Song.yaml", c.file);
    // A score is read straight from its path, so no index is written here.
    const std::string message = error_of([&] { read_score(dir_ / "Song.yaml"); });
    EXPECT_NE(message.find((dir_ / c.expected).string() + ":"), std::string::npos) << message;
    EXPECT_NE(message.find(c.mentions), std::string::npos) << message;
  }
}

TEST_F(SoundContentErrors, NotesCarryTheirLengthChordsAndAccents) {
  // The piano bar traced: c4 and e4 sound together at beat 0, g4 follows at beat 1 with the
  // carried length of 1, and bb3 fills beats 2 and 3, which makes four.
  write("Song.yaml",
        "tempo: 120\nparts:\n  - program: piano\n    velocity: 80\n    bars:\n      - c4+e4:1 g4! bb3:2\n"
        "  - drums: true\n    start: 1\n    bars: [\"kick:1 r ching:2\"]\n");
  const Score score = read_score(dir_ / "Song.yaml");
  ASSERT_EQ(score.parts.size(), 2u);
  const auto& n = score.parts[0].notes;
  ASSERT_EQ(n.size(), 4u);
  EXPECT_EQ(n[0].key, 60);
  EXPECT_EQ(n[1].key, 64);
  EXPECT_EQ(n[1].beat, 0);
  EXPECT_EQ(n[2].key, 67);
  EXPECT_EQ(n[2].beat, 1);
  // The accent is checked only as louder than a plain note, so its strength can be tuned without
  // touching this test.
  EXPECT_GT(n[2].velocity, n[0].velocity);
  EXPECT_EQ(n[3].key, 58);
  EXPECT_EQ(n[3].length, 2);
  const auto& d = score.parts[1].notes;
  ASSERT_EQ(d.size(), 2u);
  EXPECT_EQ(d[0].beat, 4);  // starts in the second bar
  EXPECT_EQ(d[1].beat, 6);  // the rest took the carried length of 1
  // The piano ends at beat 4, but the drums start one bar late and run from 4 to 8, so the later
  // end sets the length.
  EXPECT_EQ(score.length, 8);
}

}  // namespace
}  // namespace zub::bake::sound
