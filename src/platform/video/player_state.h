#pragma once
// What a video player holds: the demuxer and decoder of the picture, the frame decoded ahead, and the
// sound track decoded whole when the video opens.
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/voices.h"
#include "platform/video/player.h"

namespace zub {

class AudioClip;

struct VideoPlayer::State {
  ~State();
  // False (with the reason in error) when the file holds no picture that can be decoded.
  bool open(const std::filesystem::path& file);
  // Decodes the next frame into `next`; false at the end or on damaged data.
  bool decode_next();
  // Converts `next` into the picture.
  void show_next();

  std::string name;
  VideoOptions options;
  std::string error;

  AVFormatContext* format = nullptr;
  AVCodecContext* decoder = nullptr;
  SwsContext* scaler = nullptr;
  AVPacket* packet = nullptr;
  AVFrame* next = nullptr;
  int stream = -1;
  double time_base = 0;   // seconds per timestamp unit
  double start_time = 0;  // the stream's first timestamp, in seconds
  double frame_period = 1.0 / 25;
  bool has_next = false;
  double next_time = 0;  // when `next` is due, in seconds from the start
  bool input_ended = false;
  double picture_end = 0;  // when the last frame shown ends
  double stated_length = 0;

  std::vector<std::uint8_t> pixels;
  int width = 0;
  int height = 0;
  long shown = 0;

  std::shared_ptr<AudioClip> sound;
  audio::Voice voice = 0;

  bool started = false;
  bool finished = false;
  bool cancelled = false;
  double position = 0;
  long last_frame = -1;

  mutable std::shared_ptr<Texture> texture;
  mutable long uploaded = -1;
};

// The file's sound track as one clip, resampled for the mixer; none when it has no sound.
std::shared_ptr<AudioClip> decode_sound_track(const std::filesystem::path& file, const std::string& name);

}  // namespace zub
