#pragma once
// A video shown over the whole screen on black. Where the video's options allow, a touch or a key
// ends it; a limit ends it after so many seconds; a file that cannot be decoded ends at once and never
// covers the screen. A video that has played keeps its last picture up.
#include <optional>

#include "platform/scene/component.h"
#include "platform/ui/image.h"
#include "platform/video/player.h"

namespace zub {

class VideoScreen : public Component {
 public:
  Object* Cover = nullptr;   // the black panel over everything, shown while a video plays
  Image* Picture = nullptr;  // under Cover: the frames, fitted to the screen

  // What a routine awaits while the video plays: it advances the video once a frame and ends it when
  // its time is up.
  struct Playback {
    VideoScreen* screen = nullptr;
    VideoPlayer video;
    float limit = 0;  // seconds; 0 lets it run to its end
    float played = 0;
    bool ready_now() const { return video.finished(); }
    bool poll(const FrameClock& clock);
  };
  // Shows the video until it ends or is ended: co_await screen->Play(video).
  Playback Play(VideoPlayer video, float limit_seconds = 0);
  bool playing() const { return playing_.has_value(); }

  void Update() override;
  void LateUpdate() override;

 private:
  void stop();
  std::optional<VideoPlayer> playing_;
};

}  // namespace zub
