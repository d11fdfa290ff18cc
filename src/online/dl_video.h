#pragma once
// The start-up scene's first step: the intro kept in the data folder plays before anything else,
// fetched from the content server the first time. It cannot be skipped, so it is cut at a few
// seconds. Then the packaged intro (PlayMovie) and the archive download (ZipTest) begin.
#include "online/video_screen.h"
#include "platform/scene/component.h"

namespace zub {

class PlayMovie;

class ZipTest;

class DL_Video : public Component {
 public:
  VideoScreen* Screen = nullptr;
  zub::PlayMovie* NextMovie = nullptr;  // disabled in the scene; enabled when this is done
  ZipTest* Archive = nullptr;           // the same
  bool Once = false;                    // the freshly downloaded video has been started

  void Start() override;
  Routine Start2();
  Routine PlayStoredMovie();
  void withoutVideo();
};

}  // namespace zub
