// The intros: their cuts as the designer writes them, and the two videos the bake made.
extern "C" {
#include <libavformat/avformat.h>
}

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <unistd.h>

#include "content_file.h"
#include "intro_content.h"

namespace zub::bake::pictures {
namespace {

namespace fs = std::filesystem;
const fs::path kContent = fs::path(ZUB_SOURCE_ROOT) / "content";

std::string read_text(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(IntroTest, TheCommittedCutsSettleOnTheLogoAndDiffer) {
  const IntroCuts cuts = read_intro_cuts(kContent);
  for (const IntroCut* cut : {&cuts.packaged, &cuts.server}) {
    EXPECT_GE(cut->timing.seconds, 3);
    EXPECT_LE(cut->timing.seconds, 5);
    EXPECT_FALSE(cut->blows.empty());
    EXPECT_LT(cut->timing.logo_land, cut->freeze);
  }
  EXPECT_NE(cuts.packaged.left + cuts.packaged.right, cuts.server.left + cuts.server.right);
}

// Each edit of the committed file that must stop the bake.
TEST(IntroTest, ACutThatDoesNotSettleOrLastsTooLongIsRefused) {
  const std::string committed = read_text(kContent / "pictures" / "intro.yaml");
  const struct {
    const char* from;
    const char* to;
  } edits[] = {
      {"seconds: 4.0", "seconds: 6.0"},  // too long for the start-up
      {"seconds: 3.0", "seconds: 2.0"},  // too short
      {"freeze: 3.3", "freeze: 3.8"},    // the scene still moving at the end
      {"sweep: 2.85", "sweep: 3.4"},     // the light still crossing the logo
      {"[Vusk, Amrado]", "[Vusk]"},      // one fighter
      {"by: left, strike: LeftHook", "by: up, strike: LeftHook"},
  };
  const fs::path folder = fs::temp_directory_path() / ("zub-intro-" + std::to_string(::getpid()));
  fs::create_directories(folder / "pictures");
  for (const auto& e : edits) {
    std::string text = committed;
    const size_t at = text.find(e.from);
    ASSERT_NE(at, std::string::npos) << e.from;
    text.replace(at, std::string(e.from).size(), e.to);
    std::ofstream(folder / "pictures" / "intro.yaml") << text;
    EXPECT_THROW(read_intro_cuts(folder), ContentError) << e.to;
  }
  fs::remove_all(folder);
}

// The packaged intro and the server's: both play 3 to 5 s with sound, small, and not the same file.
TEST(IntroTest, TheBakedVideosLastTheirCutsWithPictureAndSound) {
  const fs::path packaged = fs::path(ZUB_ASSETS_DIR) / "Intro.mp4";
  const fs::path served = fs::path(ZUB_ASSETS_DIR) / "server" / "Intro" / "Intro.mp4";
  if (!fs::exists(packaged) || !fs::exists(served)) GTEST_SKIP() << "the assets are not baked";
  for (const fs::path& file : {packaged, served}) {
    AVFormatContext* format = nullptr;
    ASSERT_EQ(avformat_open_input(&format, file.c_str(), nullptr, nullptr), 0) << file;
    ASSERT_GE(avformat_find_stream_info(format, nullptr), 0);
    const double seconds = static_cast<double>(format->duration) / AV_TIME_BASE;
    EXPECT_GE(seconds, 2.95) << file;
    EXPECT_LE(seconds, 5.05) << file;
    EXPECT_GE(av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0), 0);
    EXPECT_GE(av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0), 0);
    avformat_close_input(&format);
    EXPECT_LT(fs::file_size(file), 4u << 20) << file;
  }
  EXPECT_NE(read_text(packaged), read_text(served));
}

}  // namespace
}  // namespace zub::bake::pictures
