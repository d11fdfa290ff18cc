#include "online/video_screen.h"

#include "platform/input/input.h"
#include "platform/render/texture.h"
#include "platform/scene/object.h"

namespace zub {
VideoScreen::Playback VideoScreen::Play(VideoPlayer video, float limit_seconds) {
  // A file that cannot be decoded has finished already and never covers the screen.
  if (!video.finished()) {
    playing_ = video;
    if (Cover) Cover->set_active(true);
  }
  return Playback{this, std::move(video), limit_seconds};
}

bool VideoScreen::Playback::poll(const FrameClock& clock) {
  video.update(clock);
  played += clock.unscaled_dt;
  if (limit > 0 && played >= limit) video.cancel();
  if (video.finished()) screen->stop();
  return video.finished();
}

void VideoScreen::stop() {
  // The last picture stays up until the next screen replaces this one, so that its loading shows the
  // video's end rather than a black screen.
  playing_.reset();
}

void VideoScreen::Update() {
  if (!playing_ || !playing_->options().touch_cancels) return;
  bool touched = false;
  for (const Touch& touch : input().touches()) touched |= touch.phase == TouchPhase::began;
  if (touched || input().any_key_down() || input().back()) playing_->cancel();
}

void VideoScreen::LateUpdate() {
  if (!playing_ || !Picture) return;
  // Asking for the texture brings it up to the frame that the routine advanced to.
  auto texture = playing_->texture();
  if (!texture) return;
  if (!Picture->sprite || Picture->sprite->texture != texture) Picture->sprite = Sprite::whole(texture);
}

}  // namespace zub
