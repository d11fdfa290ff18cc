#pragma once
// The packaged intro, which a touch or a key skips, then the main menu; on a first start the
// tutorial, where the game has one.
#include <string>

#include "online/video_screen.h"
#include "platform/scene/component.h"

namespace zub {

// The scene after the intro: the tutorial until it has been visited (when that scene exists).
std::string scene_after_intro();

class PlayMovie : public Component {
 public:
  VideoScreen* Screen = nullptr;

  void Start() override;
  Routine PlayStartMovie();
  // Loads the scene asynchronously and waits until it is shown.
  Routine StartLoading(std::string LevelName);
  // The archive has been unpacked; the intro does not wait for it.
  void StartNextScene() {}
};

}  // namespace zub
