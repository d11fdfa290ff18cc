// Videos play at the frame clock's real time with their sound, end or are cancelled, and a file that
// cannot be decoded is skipped.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/audio/voices.h"
#include "platform/resources/resources.h"
#include "platform/scene/engine.h"
#include "platform/video/md5.h"
#include "platform/video/player.h"
#include "test_clip.h"

namespace zub {
namespace {

struct Watcher : Component {
  bool watched = false;
  // The player is taken by value, so the coroutine keeps its own copy while it waits.
  Routine watch(VideoPlayer video) {
    co_await video;
    watched = true;
  }
};

class Video : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(folder);
    testing::write_test_clip(folder / "Intro.mp4", 1.0, true);
    testing::write_test_clip(folder / "Quiet.mp4", 1.0, false);
    std::ofstream(folder / "Broken.mp4") << "this is not a video";
    resources::set_root(folder);
    // The scene's builder runs inside load_scene_now and sets the watcher, so no test may use the
    // watcher before that call.
    Engine::register_scene("Movie",
                           [this](Scene& scene) { watcher = scene.create("watcher")->add<Watcher>(); });
    engine.load_scene_now("Movie");
    engine.time().time_scale = 0;  // videos keep real time
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  // Frames until the watcher has seen the video to its end, at most five seconds of them.
  int watch(const VideoPlayer& video) {
    // One test may watch several videos with the same watcher, so the mark of the previous one is
    // cleared.
    watcher->watched = false;
    watcher->start_routine(watcher->watch(video));
    int frames = 0;
    while (!watcher->watched && frames < 300) {
      engine.frame(false);
      ++frames;
    }
    return frames;
  }
  // Rows are stored bottom up, so row 10 is picture row 37 from the top, well below the white
  // band. In grey the colour channels are about equal, so the pixel's first byte is enough.
  std::uint8_t grey(const VideoPlayer& video) const { return video.pixels()[4 * (video.width() * 10 + 10)]; }

  // The process id keeps test processes running side by side out of each other's files.
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("zub_video_" + std::to_string(::getpid()));
  Engine engine;
  Watcher* watcher = nullptr;
};

TEST_F(Video, PlaysForItsLengthOfRealTimeWithItsSound) {
  for (const char* name : {"Intro", "Quiet"}) {
    VideoPlayer video = VideoPlayer::open_resource(name);
    ASSERT_FALSE(video.finished()) << name;
    EXPECT_EQ(video.width(), 64);
    EXPECT_EQ(video.height(), 48);
    EXPECT_NEAR(video.length(), 1.0, 0.05) << name;
    EXPECT_EQ(video.frames_shown(), 1) << "the first frame is ready before it plays";
    // Read before watching, because playing replaces the pixels.
    const std::uint8_t first = grey(video);
    const int frames = watch(video);
    EXPECT_NEAR(frames, 60, 4) << name;
    EXPECT_NEAR(video.frames_shown(), 25, 1) << name;
    EXPECT_GT(grey(video), first + 100) << name << ": the picture brightened";
    // Four bytes a pixel: 32 pixels back from the end is the middle of the last stored row.
    const auto& top_row = video.pixels()[video.pixels().size() - 4 * 32];
    EXPECT_GT(top_row, 200) << name << ": the white band is the last row, the top of the picture";
  }
  // Quiet played last but has no sound, so Intro's clip is still the latest.
  EXPECT_EQ(audio::recent_clips().back(), "Intro.mp4");
}

TEST_F(Video, AdvancesOncePerFrameWhoeverAsks) {
  VideoPlayer video = VideoPlayer::open_resource("Quiet");
  VideoPlayer screen_copy = video;
  for (long frame = 1; frame <= 31; ++frame)
    for (VideoPlayer* asker : {&video, &screen_copy}) asker->update({0, frame_seconds, frame});
  // The first update only starts the clock, so 31 frames make 30 steps of a sixtieth: 0.5 s. At 25
  // pictures a second those shown start at 0, 0.04 and so on to 0.48, which is 13.
  EXPECT_NEAR(video.position(), 0.5, 1e-3);
  EXPECT_NEAR(screen_copy.frames_shown(), 13, 1);
}

TEST_F(Video, ACancelEndsItAtOnce) {
  VideoPlayer video = VideoPlayer::open_resource("Intro");
  watcher->start_routine(watcher->watch(video));
  for (int i = 0; i < 10; ++i) engine.frame(false);
  // The routine waits on a copy made earlier, so this also shows that a cancel reaches every copy;
  // one more frame lets the routine resume.
  video.cancel();
  engine.frame(false);
  EXPECT_TRUE(watcher->watched);
  EXPECT_TRUE(video.cancelled());
  EXPECT_LT(video.frames_shown(), 10);
}

TEST_F(Video, AFileThatCannotBeDecodedIsSkipped) {
  for (VideoPlayer video : {VideoPlayer::open_resource("Broken"), VideoPlayer::open_resource("Missing"),
                            VideoPlayer::open_file(folder / "none.mp4")}) {
    EXPECT_TRUE(video.finished());
    EXPECT_FALSE(video.cancelled());
    EXPECT_EQ(video.frames_shown(), 0);
    // Zero frames means the routine ran to its end inside start_routine, before the loop's first
    // check.
    EXPECT_EQ(watch(video), 0) << "the routine does not wait";
  }
}

TEST(Md5, DigestsBytesAndFiles) {
  const std::pair<std::string, const char*> known[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
  };
  for (const auto& [text, digest] : known) EXPECT_EQ(Md5Sum(text), digest);

  const auto file = std::filesystem::temp_directory_path() / ("zub_md5_" + std::to_string(::getpid()));
  std::string big(200000, 0);
  // The values wrap round through all 256 bytes, zeros and line ends included, hence the binary
  // mode below.
  for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 7);
  std::ofstream(file, std::ios::binary) << big;
  EXPECT_EQ(md5_file(file), Md5Sum(big));
  std::filesystem::remove(file);
  // A file that cannot be read gives no digest, which differs from the digest of empty input.
  EXPECT_EQ(md5_file(file), std::nullopt);
}

}  // namespace
}  // namespace zub
