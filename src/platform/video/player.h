#pragma once
// A video played full screen, with its sound and no controls. Its frames follow the frame clock's real
// time, so a paused game or a driver that runs faster than real time still sees it play at its pace.
// Copies of a player share the one playback; a routine waits for it to finish:
//
//   VideoPlayer intro = VideoPlayer::open_resource("Intro");
//   co_await intro;  // meanwhile its screen draws intro.texture(), and a touch calls intro.cancel()
//
// A file that cannot be decoded logs one line and is finished at once.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/scene/routine.h"

namespace zub {

class Texture;

struct VideoOptions {
  bool touch_cancels = true;  // for the screen that shows it: whether a touch ends the video
  float volume = 1;           // of its sound, from 0 to 1
};

class VideoPlayer {
 public:
  // A packaged video ("Intro": an .mp4, .mkv or .webm file among the assets).
  static VideoPlayer open_resource(std::string_view name, VideoOptions options = {});
  // A file, such as one downloaded into the data folder.
  static VideoPlayer open_file(const std::filesystem::path& file, VideoOptions options = {});

  // Advances to this frame: the sound starts with the first call, and the picture becomes the last
  // frame that is due. Later calls within the same frame do nothing.
  void update(const FrameClock& clock);
  // Ends the video and its sound now.
  void cancel();
  bool finished() const;
  bool cancelled() const;
  const VideoOptions& options() const;

  // Seconds played and, as far as the file states it, seconds in all.
  double position() const;
  double length() const;
  int width() const;
  int height() const;
  // The picture: RGBA, 8 bits a channel, first row at the bottom; black before the first frame.
  const std::vector<std::uint8_t>& pixels() const;
  // Counts the frames shown; it changes whenever the picture does.
  long frames_shown() const;
  // The picture as a texture for the renderer, brought up to date when it is asked for.
  std::shared_ptr<Texture> texture() const;

  // A routine awaits the player: it is advanced once a frame until it has finished.
  bool ready_now() const { return finished(); }
  bool poll(const FrameClock& clock) {
    update(clock);
    return finished();
  }

  struct State;

 private:
  explicit VideoPlayer(std::shared_ptr<State> state) : state_(std::move(state)) {}
  std::shared_ptr<State> state_;
};

}  // namespace zub
