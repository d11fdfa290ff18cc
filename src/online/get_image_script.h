#pragma once
// An avatar picture loaded into its image. The address "dummy" (or none reachable) stands for the
// drawn default, which needs no request. A download is limited in bytes and in pixels, and one that
// fails leaves the picture as it was.
#include <memory>
#include <span>
#include <string>

#include "platform/scene/component.h"
#include "platform/ui/image.h"

namespace zub {

inline constexpr std::string_view kDummyAvatar = "dummy";
inline constexpr std::uint64_t kAvatarMaxBytes = 512 * 1024;
inline constexpr int kAvatarMaxPixels = 512;  // on either side

// True for the placeholder address, with or without a scheme.
bool is_dummy_avatar(std::string_view url);
// The picture of a download: a PNG or JPEG whose header states a size within the limit (on either
// side) is decoded; anything else gives none, and nothing larger is ever decoded.
std::shared_ptr<Texture> avatar_picture(std::span<const std::uint8_t> bytes,
                                        int max_pixels = kAvatarMaxPixels);

class GetImageScript : public Component {
 public:
  Image* ThisImage = nullptr;
  std::shared_ptr<Texture> MyAvatar;
  std::string DefaultName;  // whose drawn picture stands for the dummy

  void GetImage(std::string AvatarUrl);

 private:
  Routine download(std::string url);
  void show(std::shared_ptr<Texture> picture);
};

}  // namespace zub
