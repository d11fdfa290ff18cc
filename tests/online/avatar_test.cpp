// A downloaded avatar is decoded only when its header states a picture within the limit.
#include <gtest/gtest.h>

#include <vector>

#include "online/get_image_script.h"
#include "platform/render/texture.h"

namespace zub {
namespace {

TEST(Avatar, OnlySmallPicturesAreDecoded) {
  std::vector<std::uint8_t> png{0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D,
                                0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01,
                                0x08, 0x06, 0x00, 0x00, 0x00, 0x1F, 0x15, 0xC4, 0x89, 0x00, 0x00, 0x00,
                                0x0D, 0x49, 0x44, 0x41, 0x54, 0x78, 0xDA, 0x63, 0x64, 0x60, 0xF8, 0x5F,
                                0x0F, 0x00, 0x02, 0x87, 0x01, 0x80, 0xEB, 0x47, 0xBA, 0x92, 0x00, 0x00,
                                0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
  auto picture = avatar_picture(png);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width(), 1);
  // The same file claiming to be 60000 pixels on a side is never decoded.
  std::vector<std::uint8_t> huge = png;
  for (int at : {16, 20}) {
    huge[at + 2] = 0xEA;
    huge[at + 3] = 0x60;
  }
  EXPECT_FALSE(avatar_picture(huge));
  EXPECT_FALSE(avatar_picture(std::vector<std::uint8_t>{'<', 'h', 't', 'm', 'l', '>'}));
  EXPECT_TRUE(is_dummy_avatar("dummy"));
  EXPECT_TRUE(is_dummy_avatar("http://dummy"));
  EXPECT_FALSE(is_dummy_avatar("http://dummy/x.png"));
}

}  // namespace
}  // namespace zub
