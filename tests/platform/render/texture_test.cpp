// Pictures from the asset folder and from memory, and sprites with their nine-slice border.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/render/image_io.h"
#include "platform/render/texture.h"
#include "platform/resources/resources.h"

namespace zub {
namespace {

// Writes a two-pixel picture and its border file into a temporary folder, points the resource root
// there, and checks what Texture and Sprite make of them. The root outlasts a test, so SetUp
// remembers the old one and TearDown puts it back before deleting the folder. The process id in
// the folder's name keeps parallel runs apart.
class TextureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(root / "Pics");
    old_root = resources::root();
    resources::set_root(root);
    // A 2 x 1 picture: red on the left, blue on the right, half transparent.
    Bitmap image{2, 1, {255, 0, 0, 255, 0, 0, 255, 128}};
    ASSERT_TRUE(save_png(root / "Pics/Pair.png", image));
    // The sprite test expects these four numbers in the same order, as the border (1, 0, 1, 0).
    std::ofstream(root / "Pics/Pair.slice") << "1 0 1 0\n";
  }
  void TearDown() override {
    resources::set_root(old_root);
    std::filesystem::remove_all(root);
  }
  std::filesystem::path old_root;
  std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("zub_texture_test_" + std::to_string(::getpid()));
};

TEST_F(TextureTest, LoadsOnceByNameAndKeepsPixels) {
  auto a = Texture::load("Pics/Pair");
  ASSERT_TRUE(a);
  EXPECT_EQ(a->width(), 2);
  EXPECT_EQ(a->height(), 1);
  EXPECT_EQ(a->name(), "Pics/Pair");
  EXPECT_EQ(a->pixels(), (std::vector<std::uint8_t>{255, 0, 0, 255, 0, 0, 255, 128}));
  // The second load has to hand back the same texture, not an equal copy.
  EXPECT_EQ(Texture::load("Pics/Pair"), a);
}

TEST_F(TextureTest, MissingAndUndecodablePicturesGiveNone) {
  EXPECT_FALSE(Texture::load("Pics/Nothing"));
  const auto& missing = resources::missing();
  EXPECT_NE(std::find(missing.begin(), missing.end(), "Pics/Nothing"), missing.end());
  const std::uint8_t junk[] = {1, 2, 3, 4, 5};
  EXPECT_FALSE(Texture::decode(junk));
  // The size asks for 2 * 2 * 4 = 16 bytes and junk holds 5.
  EXPECT_FALSE(Texture::from_rgba(2, 2, junk));  // too few pixels for the size
}

TEST_F(TextureTest, DecodesFromMemoryWithTheFirstRowAtTheBottom) {
  Bitmap tall{1, 2, {10, 20, 30, 255, 40, 50, 60, 255}};  // bottom row first
  ASSERT_TRUE(save_png(root / "tall.png", tall));
  const std::string bytes = resources::read_text(root / "tall.png");
  // The length comes from size(), because a PNG contains zero bytes.
  auto t = Texture::decode({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, "Download");
  ASSERT_TRUE(t);
  // The two rows differ, so a picture decoded upside down would not compare equal.
  EXPECT_EQ(t->pixels(), tall.rgba);
  EXPECT_EQ(t->name(), "Download");
}

TEST_F(TextureTest, SpriteReadsItsBorderBesideThePicture) {
  auto s = Sprite::load("Pics/Pair");
  ASSERT_TRUE(s);
  EXPECT_EQ(s->border, glm::vec4(1, 0, 1, 0));
  EXPECT_EQ(s->uv, glm::vec4(0, 0, 1, 1));
  EXPECT_EQ(s->name, "Pics/Pair");
  EXPECT_FALSE(Sprite::load("Pics/Nothing"));
}

}  // namespace
}  // namespace zub
