#pragma once
// A video shown over the whole screen on black. Where the video's options allow, a touch or a key
// ends it; a limit ends it after so many seconds; a file that cannot be decoded ends at once.
#include <optional>

#include "platform/scene/component.h"
#include "platform/ui/image.h"
#include "platform/video/player.h"

namespace zub {

class VideoScreen : public Component {
 public:
  Object* Cover = nullptr;   // the black panel over everything, shown while a video plays
  Image* Picture = nullptr;  // under Cover: the frames, fitted to the screen

  // Plays until the video ends or is ended; a limit of 0 lets it run to its end.
  Routine Play(VideoPlayer video, float limit_seconds = 0);
  bool playing() const { return playing_.has_value(); }

  void Update() override;
  void LateUpdate() override;

 private:
  std::optional<VideoPlayer> playing_;
};

}  // namespace zub
