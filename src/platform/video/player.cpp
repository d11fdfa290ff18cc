/*
 * Plays a video by keeping one decoded frame in hand: show_next converts the frame waiting in next
 * into pixels, and decode_next then fetches the following one with its due time. Opening does this
 * once, so a picture is there before the first update. After that, update moves the position on by
 * the clock's real time and repeats the pair while the waiting frame is due. The order matters,
 * because show_next empties next and sets picture_end, which decode_next falls back on for a frame
 * without a timestamp.
 */
#include "platform/video/player.h"

extern "C" {
#include <libavutil/imgutils.h>
#include <libavutil/log.h>
}

#include <algorithm>

#include "platform/audio/clip.h"
#include "platform/log.h"
#include "platform/resources/resources.h"
#include "platform/video/player_state.h"

namespace zub {
namespace {

std::string describe(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  return text;
}

// Being finished from the start lets a routine that awaits the player go straight on.
VideoPlayer::State* finished_at_once(VideoPlayer::State* s) {
  log::warn("the video \"{}\" is skipped: {}", s->name, s->error);
  s->finished = true;
  return s;
}

}  // namespace

// The FFmpeg release functions accept null, so a state whose opening stopped halfway is released
// the same way.
VideoPlayer::State::~State() {
  if (voice) audio::stop(voice);
  sws_freeContext(scaler);
  av_frame_free(&next);
  av_packet_free(&packet);
  avcodec_free_context(&decoder);
  avformat_close_input(&format);
}

bool VideoPlayer::State::open(const std::filesystem::path& file) {
  av_log_set_level(AV_LOG_FATAL);  // a damaged file is reported once, by the player
  if (int e = avformat_open_input(&format, file.c_str(), nullptr, nullptr); e < 0) {
    error = describe(e);
    return false;
  }
  if (int e = avformat_find_stream_info(format, nullptr); e < 0) {
    error = describe(e);
    return false;
  }
  const AVCodec* codec = nullptr;
  stream = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
  if (stream < 0 || !codec) {
    error = "it holds no picture that can be decoded";
    return false;
  }
  const AVStream* s = format->streams[stream];
  decoder = avcodec_alloc_context3(codec);
  avcodec_parameters_to_context(decoder, s->codecpar);
  // Zero lets FFmpeg choose the number of threads; it has to be set before avcodec_open2.
  decoder->thread_count = 0;
  if (int e = avcodec_open2(decoder, codec, nullptr); e < 0) {
    error = describe(e);
    return false;
  }
  time_base = av_q2d(s->time_base);
  // A stream need not begin at timestamp zero, so decode_next subtracts this start from each
  // stamp.
  start_time = s->start_time == AV_NOPTS_VALUE ? 0 : s->start_time * time_base;
  if (s->avg_frame_rate.num > 0 && s->avg_frame_rate.den > 0)
    frame_period = av_q2d(av_inv_q(s->avg_frame_rate));
  if (format->duration > 0) stated_length = static_cast<double>(format->duration) / AV_TIME_BASE;
  width = decoder->width;
  height = decoder->height;
  if (width <= 0 || height <= 0) {
    error = "its picture has no size";
    return false;
  }
  pixels.assign(static_cast<std::size_t>(width) * height * 4, 0);
  for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
  packet = av_packet_alloc();
  next = av_frame_alloc();
  // Decoding the first frame here makes a file without a usable one fail on opening instead of
  // during play.
  if (!decode_next()) {
    if (error.empty()) error = "it holds no frame";
    return false;
  }
  return true;
}

// Asks the decoder for a frame first and feeds it a packet only when it answers EAGAIN. At the end
// of the input a null packet drains it.
bool VideoPlayer::State::decode_next() {
  for (;;) {
    const int received = avcodec_receive_frame(decoder, next);
    if (received == 0) {
      const std::int64_t stamp = next->best_effort_timestamp;
      // With a time base of 1/1000 and a start of 1 second, stamp 1500 is due at 0.5. A frame
      // without a stamp follows directly on the last one shown.
      next_time = stamp == AV_NOPTS_VALUE ? picture_end : stamp * time_base - start_time;
      has_next = true;
      return true;
    }
    if (received != AVERROR(EAGAIN)) {
      if (received != AVERROR_EOF) error = describe(received);
      has_next = false;
      return false;
    }
    if (input_ended) {
      has_next = false;
      return false;
    }
    if (av_read_frame(format, packet) < 0) {
      input_ended = true;
      avcodec_send_packet(decoder, nullptr);  // lets the decoder give up the frames it holds
      continue;
    }
    if (packet->stream_index == stream) avcodec_send_packet(decoder, packet);
    // Packets of other streams are released too, since av_read_frame hands over a new reference
    // each time.
    av_packet_unref(packet);
  }
}

void VideoPlayer::State::show_next() {
  // The context is reused until the frame's size or format changes. The target stays at the size
  // found on opening, so pixels never needs to grow.
  scaler = sws_getCachedContext(scaler, next->width, next->height, static_cast<AVPixelFormat>(next->format),
                                width, height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
  if (scaler) {
    // The picture's first row is at the bottom: write upwards from the last row.
    const int stride = width * 4;
    // For a picture 4 wide and 3 high the stride is 16 bytes: writing starts at byte 32, then goes
    // to 16 and 0.
    std::uint8_t* rows[4] = {pixels.data() + static_cast<std::size_t>(height - 1) * stride};
    int strides[4] = {-stride};
    sws_scale(scaler, next->data, next->linesize, 0, next->height, rows, strides);
    ++shown;
  }
  // The maximum keeps a frame with an earlier stamp from moving the end backwards.
  picture_end = std::max(picture_end, next_time + frame_period);
  av_frame_unref(next);
}

VideoPlayer VideoPlayer::open_resource(std::string_view name, VideoOptions options) {
  static constexpr std::string_view extensions[] = {".mp4", ".mkv", ".webm"};
  if (auto file = resources::find(name, extensions)) return open_file(*file, options);
  auto state = std::make_shared<State>();
  state->name = name;
  state->options = options;
  state->error = "it is not among the assets";
  finished_at_once(state.get());
  return VideoPlayer(std::move(state));
}

VideoPlayer VideoPlayer::open_file(const std::filesystem::path& file, VideoOptions options) {
  auto state = std::make_shared<State>();
  state->name = file.filename().string();
  state->options = options;
  if (!state->open(file)) {
    finished_at_once(state.get());
    return VideoPlayer(std::move(state));
  }
  state->show_next();
  state->decode_next();
  state->sound = decode_sound_track(file, state->name);
  return VideoPlayer(std::move(state));
}

void VideoPlayer::update(const FrameClock& clock) {
  State& s = *state_;
  // Without the frame check, two callers in one frame would add its time twice.
  if (s.finished || clock.frame == s.last_frame) return;
  s.last_frame = clock.frame;
  if (!s.started) {
    s.started = true;
    // The first call leaves the position at 0, so picture and sound start together.
    if (s.sound) s.voice = audio::play(s.sound, s.options.volume, false);
  } else {
    s.position += clock.unscaled_dt;
  }
  // A slow frame can make several pictures due: at position 0.1, those for 0.04 and 0.08 are both
  // passed and the one for 0.12 waits. The small tolerance absorbs rounding in the summed time
  // steps.
  while (s.has_next && s.next_time <= s.position + 1e-6) {
    s.show_next();
    s.decode_next();
  }
  const double sound_end = s.sound ? s.sound->length() : 0.0;
  // The longer track decides: with 10.0 seconds of picture and 10.4 of sound, the last picture
  // stands until 10.4.
  if (!s.has_next && s.position >= std::max(s.picture_end, sound_end) - 1e-6) s.finished = true;
}

void VideoPlayer::cancel() {
  State& s = *state_;
  s.finished = s.cancelled = true;
  // Leaving zero behind keeps the destructor from stopping the same voice again.
  audio::stop(std::exchange(s.voice, 0));
}

bool VideoPlayer::finished() const { return state_->finished; }
bool VideoPlayer::cancelled() const { return state_->cancelled; }
const VideoOptions& VideoPlayer::options() const { return state_->options; }
double VideoPlayer::position() const { return state_->position; }
// For a file that states no duration this grows as frames are shown.
double VideoPlayer::length() const { return std::max(state_->stated_length, state_->picture_end); }
int VideoPlayer::width() const { return state_->width; }
int VideoPlayer::height() const { return state_->height; }
const std::vector<std::uint8_t>& VideoPlayer::pixels() const { return state_->pixels; }
long VideoPlayer::frames_shown() const { return state_->shown; }

}  // namespace zub
