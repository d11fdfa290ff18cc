// A video's sound track, decoded whole when the video opens, so that it plays as one clip through the
// mixer like every other sound.
extern "C" {
#include <libavutil/channel_layout.h>
#include <libswresample/swresample.h>
}

#include <algorithm>

#include "platform/audio/clip.h"
#include "platform/video/player_state.h"

namespace zub {
namespace {

// The resampler writes at this rate and the clip is declared with it; if the two differed, pitch
// and length would change.
constexpr int track_rate = 44100;

// Owns the FFmpeg objects of one run, so each early return in decode_sound_track releases whatever
// exists by then.
struct Decoding {
  ~Decoding() {
    swr_free(&resampler);
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&decoder);
    avformat_close_input(&format);
  }
  AVFormatContext* format = nullptr;
  AVCodecContext* decoder = nullptr;
  SwrContext* resampler = nullptr;
  AVPacket* packet = av_packet_alloc();
  AVFrame* frame = av_frame_alloc();
  std::vector<std::int16_t> samples;  // stereo, interleaved

  // Appends resampled sound; no input drains what the resampler still holds.
  void resample(const std::uint8_t** input, int count) {
    // This is an upper bound that includes sound the resampler holds back, so space is made for it
    // first and trimmed after the conversion.
    const int room = swr_get_out_samples(resampler, count);
    if (room <= 0) return;
    const std::size_t at = samples.size();
    samples.resize(at + static_cast<std::size_t>(room) * 2);
    auto* out = reinterpret_cast<std::uint8_t*>(samples.data() + at);
    const int made = swr_convert(resampler, &out, room, input, count);
    // Counts are per channel, hence the doubling: 1024 made keeps 2048 values. A negative result,
    // a failure, takes back all the added space.
    samples.resize(at + static_cast<std::size_t>(std::max(made, 0)) * 2);
  }
  void take_frames() {
    while (avcodec_receive_frame(decoder, frame) == 0) {
      // Planar sound has one pointer per channel, and extended_data reaches them all even beyond
      // the eight that data holds.
      resample(const_cast<const std::uint8_t**>(frame->extended_data), frame->nb_samples);
      av_frame_unref(frame);
    }
  }
};

}  // namespace

std::shared_ptr<AudioClip> decode_sound_track(const std::filesystem::path& file, const std::string& name) {
  Decoding d;
  if (avformat_open_input(&d.format, file.c_str(), nullptr, nullptr) < 0) return nullptr;
  if (avformat_find_stream_info(d.format, nullptr) < 0) return nullptr;
  const AVCodec* codec = nullptr;
  const int stream = av_find_best_stream(d.format, AVMEDIA_TYPE_AUDIO, -1, -1, &codec, 0);
  if (stream < 0 || !codec) return nullptr;
  d.decoder = avcodec_alloc_context3(codec);
  avcodec_parameters_to_context(d.decoder, d.format->streams[stream]->codecpar);
  if (avcodec_open2(d.decoder, codec, nullptr) < 0) return nullptr;
  AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
  // The input side is read from the decoder, so this has to come after avcodec_open2.
  if (swr_alloc_set_opts2(&d.resampler, &stereo, AV_SAMPLE_FMT_S16, track_rate, &d.decoder->ch_layout,
                          d.decoder->sample_fmt, d.decoder->sample_rate, 0, nullptr) < 0 ||
      swr_init(d.resampler) < 0)
    return nullptr;
  while (av_read_frame(d.format, d.packet) >= 0) {
    // Taking the frames after each packet keeps the decoder ready for the next one. A packet it
    // refuses is skipped and the rest of the track still decodes.
    if (d.packet->stream_index == stream && avcodec_send_packet(d.decoder, d.packet) == 0) d.take_frames();
    av_packet_unref(d.packet);
  }
  // The decoder is drained before the resampler, because its last frames still have to pass
  // through it; otherwise the end of the sound would be lost.
  avcodec_send_packet(d.decoder, nullptr);
  d.take_frames();
  d.resample(nullptr, 0);
  if (d.samples.empty()) return nullptr;
  return AudioClip::from_samples(name, d.samples, track_rate, 2);
}

}  // namespace zub
