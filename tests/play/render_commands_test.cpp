// Pictures from the driver: none until a command draws, then the screen as a PNG and the time each
// picture took.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "drive_fixture.h"
#include "ui_builders.h"

namespace zub::testing {
namespace {

class RenderCommands : public DriveTest {
 protected:
  void SetUp() override {
    // A red screen with a blue square in its bottom left corner.
    Engine::register_scene("DriveTestPoster", [](Scene& scene) {
      Object* root = canvas(scene);
      box(root, {0.5f, 0.5f}, {1280, 720})->add<Image>()->color = {1, 0, 0, 1};
      box(root, {0, 0}, {200, 200})->add<Image>()->color = {0, 0, 1, 1};
    });
    restart();
    ok("load DriveTestPoster");
  }
  std::filesystem::path file =
      std::filesystem::temp_directory_path() /
      ("zub_driver_shot_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".png");
  void TearDown() override { std::filesystem::remove(file); }
};

TEST_F(RenderCommands, ShotWritesTheScreenAndDrawTimesThePictures) {
  ok("shot " + file.string());
  SDL_Surface* loaded = IMG_Load(file.string().c_str());
  ASSERT_NE(loaded, nullptr);
  SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  EXPECT_EQ(picture->w, 1280);
  EXPECT_EQ(picture->h, 720);
  // The file's first row is the top one.
  auto pixel = [&](int x, int y_from_top) {
    const auto* p = static_cast<const std::uint8_t*>(picture->pixels) + y_from_top * picture->pitch + x * 4;
    return glm::ivec3(p[0], p[1], p[2]);
  };
  EXPECT_EQ(pixel(640, 300), glm::ivec3(255, 0, 0));
  EXPECT_EQ(pixel(5, 714), glm::ivec3(0, 0, 255)) << "the blue square lies at the bottom left";
  SDL_FreeSurface(picture);

  const drive::Json timing = ok("draw 0.25");
  EXPECT_GT(timing["median_ms"].get<double>(), 0);
  EXPECT_GE(timing["p99_ms"].get<double>(), timing["median_ms"].get<double>());
  EXPECT_EQ(run("shot /nonexistent-folder/shot.png").value("error", ""),
            "the picture could not be written to /nonexistent-folder/shot.png");
}

}  // namespace
}  // namespace zub::testing
