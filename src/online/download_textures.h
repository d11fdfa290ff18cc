#pragma once
// Developer aids: a picture fetched from an address into a test image, and a way back to the start.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/scene/component.h"

namespace zub {

class Image;
class Texture;

inline constexpr int kTestPictureMaxPixels = 2048;  // on either side
inline constexpr std::uint64_t kTestPictureMaxBytes = 8 << 20;

class DownloadTextures : public Component {
 public:
  std::string MY_URL;          // fetched when the component starts; empty: nothing
  Image* TestImage = nullptr;  // where the picture shows
  bool shown = false;          // the last fetch or load gave a picture

  void Start() override;
  // Fetches the picture at the address into TestImage; an error or a file that is no picture within
  // the limits leaves the image as it was.
  Routine downloadImg(std::string url);
  // External: fetches name + ".jpg" from the content server. Otherwise: the packaged picture of that name.
  void setPicture(std::string_view picturePathAndName, bool isExternal);

 private:
  void show(std::shared_ptr<Texture> picture);
};

// The log of a developer screen, and its way back to the start of the game.
class MyDownloadObbExample : public Component {
 public:
  std::string logtxt;  // every line logged, each ended by a line break

  void log(std::string_view t);
  void StartNewScene();
};

}  // namespace zub
