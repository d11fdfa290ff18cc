// The start-up scene against a real content server: the downloaded intro plays through (a key does not
// cut it), the packaged one gives way to a key, the content archive is unpacked once; a hostile
// archive or an intro that does not decode harms nothing and the game still reaches the main menu.
#include <zip.h>

#include <fstream>

#include "online_fixture.h"
#include "platform/device/data_folder.h"

namespace zub::testing {
namespace {

namespace fs = std::filesystem;

class OnlineStartup : public OnlineDriveTest {
 protected:
  fs::path content() const { return folder.path() / "server" / "content"; }
  void serve_archive(const std::vector<std::pair<std::string, std::string>>& entries) {
    fs::create_directories(content());
    int error = 0;
    zip_t* z = zip_open((content() / "ZubFiles.zip").c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(z, nullptr);
    for (const auto& [name, data] : entries) {
      zip_source_t* s = zip_source_buffer(z, data.data(), data.size(), 0);
      ASSERT_GE(zip_file_add(z, name.c_str(), s, ZIP_FL_ENC_UTF_8), 0);
    }
    ASSERT_EQ(zip_close(z), 0);
  }
  void serve_intro() {
    fs::create_directories(content() / "Intro");
    fs::copy_file(fs::path(ZUB_ASSETS_DIR) / "Intro.mp4", content() / "Intro" / "Intro.mp4");
  }
  // Starts the game, pressing a key every tenth of a second, and gives the seconds to the main menu.
  double start_pressing_keys() {
    ok("set protected TutorialVisited int 1");  // the start-up leads to the menu, not the first lesson
    ok("start");
    for (int i = 0; i < 100; ++i) {
      if (ok("screen")["scene"] == "MainMenu") return i * 0.1;
      ok("key Space down");
      ok("wait 0.05");
      ok("key Space up");
      ok("wait 0.05");
    }
    return 1e9;
  }
};

TEST_F(OnlineStartup, TheDownloadedIntroPlaysThroughThenAKeySkipsThePackagedOne) {
  serve_intro();
  serve_archive({{"Seq1/Seq1.jpg", "frame"}, {"Notes.txt", "hello"}});
  const double seconds = start_pressing_keys();
  EXPECT_GT(seconds, 2.5) << "the downloaded intro cannot be skipped";
  EXPECT_LT(seconds, 3.6) << "it is cut at three seconds, and a key skips the packaged one";
  ok("wait 0.5");
  EXPECT_TRUE(fs::exists(data_folder() / "Movies" / "Intro.mp4"));
  EXPECT_EQ(get_int("protected", "DownloadContent2"), 1);
  EXPECT_TRUE(fs::exists(data_folder() / "Seq1" / "Seq1.jpg"));
  EXPECT_FALSE(fs::exists(data_folder() / "ZubFiles.zip")) << "the archive goes once unpacked";
}

TEST_F(OnlineStartup, AHostileArchiveIsRefusedAndTriedAgainNextTime) {
  serve_archive({{"Good.txt", "good"}, {"zub.db", "evil"}, {"../escape.txt", "x"}});
  EXPECT_LT(start_pressing_keys(), 1) << "without a downloaded intro a key skips at once";
  ok("wait 0.5");
  EXPECT_EQ(get_int("protected", "DownloadContent2"), 0);
  EXPECT_FALSE(fs::exists(data_folder() / "Good.txt"));
  EXPECT_FALSE(fs::exists(folder.path() / "escape.txt"));
}

TEST_F(OnlineStartup, AnIntroThatDoesNotDecodeIsSkippedAndFetchedAgain) {
  fs::create_directories(content() / "Intro");
  std::ofstream(content() / "Intro" / "Intro.mp4") << "<html>not a video</html>";
  EXPECT_LT(start_pressing_keys(), 1);
  EXPECT_FALSE(fs::exists(data_folder() / "Movies" / "Intro.mp4"));
}

}  // namespace
}  // namespace zub::testing
