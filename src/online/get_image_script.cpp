/*
 * Loads an avatar into an image and holds the size checks made around decoding. GetImage either
 * shows the drawn default at once or starts a download, and both end in show. A fetched body
 * passes through avatar_picture, which asks stated_size before it lets Texture::decode run.
 * DownloadTextures uses the same function with a larger pixel limit.
 */
#include "online/get_image_script.h"

#include <algorithm>
#include <optional>
#include <span>
#include <utility>

#include "platform/net/http.h"
#include "platform/render/texture.h"
#include "platform/scene/object.h"
#include "platform/services/games_service.h"

namespace zub {
namespace {

// The picture's size as its header states it, read before decoding so that a small file that would
// unpack into a huge picture is never decoded; none for anything but a PNG or a JPEG.
std::optional<std::pair<int, int>> stated_size(std::span<const std::uint8_t> b) {
  // Reads n bytes, highest first, without a bounds check; the callers check the length. Four bytes
  // with the top bit set come out negative, which avatar_picture refuses.
  auto be = [&](std::size_t at, int n) {
    int v = 0;
    for (int i = 0; i < n; ++i) v = v << 8 | b[at + i];
    return v;
  };
  static constexpr std::uint8_t png[] = {0x89, 'P', 'N', 'G'};
  // In a PNG the width and height stand at bytes 16 and 20, so 24 bytes are needed.
  if (b.size() >= 24 && std::equal(std::begin(png), std::end(png), b.begin()))
    return std::pair{be(16, 4), be(20, 4)};
  if (b.size() < 4 || b[0] != 0xFF || b[1] != 0xD8) return std::nullopt;
  // A JPEG: walk the segments to the first frame header.
  for (std::size_t at = 2; at + 9 < b.size();) {
    if (b[at] != 0xFF) return std::nullopt;
    const std::uint8_t marker = b[at + 1];
    // C4, C8 and CC lie in the range of the frame markers but start no frame header, so they are
    // stepped over like other segments.
    const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    // The height stands before the width in a JPEG frame; the pair is width first.
    if (frame) return std::pair{be(at + 7, 2), be(at + 5, 2)};
    // The stated length counts its own two bytes but not the marker's two: from 2, a length of 16
    // leads to 20. Even a length of 0 moves on by 2, so the walk ends.
    at += 2 + static_cast<std::size_t>(be(at + 2, 2));
  }
  return std::nullopt;
}

}  // namespace

std::shared_ptr<Texture> avatar_picture(std::span<const std::uint8_t> bytes, int max_pixels) {
  auto size = stated_size(bytes);
  if (!size || size->first <= 0 || size->second <= 0 || size->first > max_pixels || size->second > max_pixels)
    return nullptr;
  auto picture = Texture::decode(bytes, "Avatar");
  // The decoded size is checked again, because the header's statement alone does not prove it.
  if (!picture || picture->width() > max_pixels || picture->height() > max_pixels) return nullptr;
  return picture;
}

bool is_dummy_avatar(std::string_view url) {
  if (url.starts_with("http://")) url.remove_prefix(7);
  return url == kDummyAvatar;
}

void GetImageScript::GetImage(std::string AvatarUrl) {
  if (AvatarUrl.empty()) return;
  // An image set beforehand wins; otherwise the one on the same object is used and remembered.
  if (!ThisImage) ThisImage = object().get<Image>();
  if (!ThisImage) return;
  if (is_dummy_avatar(AvatarUrl)) {
    show(drawn_avatar(DefaultName));
    return;
  }
  start_routine(download(std::move(AvatarUrl)));
}

Routine GetImageScript::download(std::string url) {
  net::RequestOptions options;
  options.max_bytes = kAvatarMaxBytes;
  options.timeout_seconds = 10;
  net::HttpAnswer answer = co_await net::get(url, options);
  if (!answer.ok()) co_return;
  if (auto picture = avatar_picture(answer.bytes())) show(std::move(picture));
}

void GetImageScript::show(std::shared_ptr<Texture> picture) {
  if (!picture || !ThisImage) return;
  // Copied before the move in the next step, which leaves picture empty.
  MyAvatar = picture;
  ThisImage->sprite = Sprite::whole(std::move(picture));
  ThisImage->color = {1, 1, 1, 1};
  ThisImage->object().set_active(true);
}

}  // namespace zub
