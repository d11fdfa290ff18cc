/*
 * Puts a picture into a test image, either fetched from an address or taken from the packaged
 * sprites. A fetch runs as a routine through downloadImg and ends in show, while a packaged
 * picture is set directly in setPicture. Both ways do nothing without a picture or an image, and
 * otherwise set the sprite, activate the image's object and raise shown.
 */
#include "online/download_textures.h"

#include "online/get_image_script.h"
#include "platform/device/settings.h"
#include "platform/log.h"
#include "platform/net/http.h"
#include "platform/render/texture.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/ui/image.h"
#include "shell/scene_names.h"

namespace zub {

void DownloadTextures::Start() {
  if (!MY_URL.empty()) start_routine(downloadImg(MY_URL));
}

// The address is taken by value so that the routine keeps its own copy across the co_await, when
// the caller's string may be gone.
Routine DownloadTextures::downloadImg(std::string url) {
  net::RequestOptions options;
  options.max_bytes = kTestPictureMaxBytes;
  net::HttpAnswer answer = co_await net::get(url, options);
  if (!answer.ok()) {
    log::info("test picture not fetched: {}", answer.error);
    co_return;
  }
  show(avatar_picture(answer.bytes(), kTestPictureMaxPixels));
}

void DownloadTextures::setPicture(std::string_view picturePathAndName, bool isExternal) {
  if (isExternal) {
    // No separator is put between the base and the name, so content_base has to bring its own.
    start_routine(downloadImg(settings().content_base + std::string(picturePathAndName) + ".jpg"));
    return;
  }
  const auto sprite = Sprite::load(picturePathAndName);
  if (!sprite || !TestImage) return;
  TestImage->sprite = sprite;
  TestImage->object().set_active(true);
  shown = true;
}

void DownloadTextures::show(std::shared_ptr<Texture> picture) {
  if (!picture || !TestImage) return;
  TestImage->sprite = Sprite::whole(std::move(picture));
  // A fetched picture resets the image's colour to white; the packaged path in setPicture keeps
  // the colour as it is.
  TestImage->color = {1, 1, 1, 1};
  TestImage->object().set_active(true);
  shown = true;
}

void MyDownloadObbExample::log(std::string_view t) {
  logtxt += t;
  logtxt += '\n';
  zub::log::info("MYLOG {}", t);
}

void MyDownloadObbExample::StartNewScene() { engine().load_scene(std::string(scene_names::MovieScene)); }

}  // namespace zub
