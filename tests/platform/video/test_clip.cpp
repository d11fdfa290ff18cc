/*
 * Encodes a moving picture, and a tone if asked, into an MP4 on disk. Each track pairs an open
 * encoder with its stream in one muxer, and the tracks must be added before the header that lists
 * them is written. Frames then pass through encode one by one, and a null frame drains each
 * encoder before the trailer is written.
 */
#include "test_clip.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/log.h>
}

#include <gtest/gtest.h>

#include <cmath>

namespace zub::testing {
namespace {

constexpr int fps = 25;
constexpr int rate = 44100;

struct Track {
  AVCodecContext* encoder = nullptr;
  AVStream* stream = nullptr;
};

// The setup callback must supply size or rate and time base before the encoder opens; the stream's
// parameters are copied afterwards because opening fills in the codec's extra data.
Track add_track(AVFormatContext* out, AVCodecID id, void (*setup)(AVCodecContext*)) {
  Track t;
  const AVCodec* codec = avcodec_find_encoder(id);
  t.encoder = avcodec_alloc_context3(codec);
  setup(t.encoder);
  if (out->oformat->flags & AVFMT_GLOBALHEADER) t.encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  EXPECT_EQ(avcodec_open2(t.encoder, codec, nullptr), 0);
  t.stream = avformat_new_stream(out, nullptr);
  avcodec_parameters_from_context(t.stream->codecpar, t.encoder);
  t.stream->time_base = t.encoder->time_base;
  return t;
}

// Sends a frame (none: the end) and writes every packet that comes out.
void encode(AVFormatContext* out, Track& t, AVFrame* frame) {
  avcodec_send_frame(t.encoder, frame);
  AVPacket* packet = av_packet_alloc();
  // One frame may yield no packet or several: the loop ends when the encoder wants more input or,
  // after the null frame, is empty.
  while (avcodec_receive_packet(t.encoder, packet) == 0) {
    // Writing the header may change the stream's time base, so the encoder's ticks are converted
    // here.
    av_packet_rescale_ts(packet, t.encoder->time_base, t.stream->time_base);
    packet->stream_index = t.stream->index;
    av_interleaved_write_frame(out, packet);
  }
  av_packet_free(&packet);
}

}  // namespace

void write_test_clip(const std::filesystem::path& file, double seconds, bool with_sound) {
  av_log_set_level(AV_LOG_ERROR);  // the encoders' statistics
  AVFormatContext* out = nullptr;
  ASSERT_GE(avformat_alloc_output_context2(&out, nullptr, "mp4", file.c_str()), 0);
  Track picture = add_track(out, AV_CODEC_ID_MPEG4, [](AVCodecContext* c) {
    c->width = 64;
    c->height = 48;
    c->pix_fmt = AV_PIX_FMT_YUV420P;
    c->time_base = {1, fps};
    c->framerate = {fps, 1};
    c->gop_size = 5;
    c->bit_rate = 400000;
  });
  Track sound;
  if (with_sound)
    sound = add_track(out, AV_CODEC_ID_AAC, [](AVCodecContext* c) {
      c->sample_fmt = AV_SAMPLE_FMT_FLTP;
      c->sample_rate = rate;
      av_channel_layout_default(&c->ch_layout, 2);
      c->bit_rate = 96000;
      c->time_base = {1, rate};
    });
  ASSERT_GE(avio_open(&out->pb, file.c_str(), AVIO_FLAG_WRITE), 0);
  ASSERT_GE(avformat_write_header(out, nullptr), 0);

  AVFrame* frame = av_frame_alloc();
  const int frames = static_cast<int>(std::lround(seconds * fps));
  for (int i = 0; i < frames; ++i) {
    frame->format = AV_PIX_FMT_YUV420P;
    frame->width = 64;
    frame->height = 48;
    av_frame_get_buffer(frame, 0);
    for (int p = 0; p < 3; ++p)
      for (int y = 0; y < (p ? 24 : 48); ++y) {
        // With 25 frames the grey goes from 16 to 16 + 24 * 150 / 25 = 160.
        const int luma = y < 8 ? 235 : 16 + i * 150 / frames;
        std::fill_n(frame->data[p] + y * frame->linesize[p], p ? 32 : 64, p ? 128 : luma);
      }
    frame->pts = i;
    encode(out, picture, frame);
    // This also resets the format and size, so each pass sets them again.
    av_frame_unref(frame);
  }
  encode(out, picture, nullptr);

  if (with_sound) {
    const int total = static_cast<int>(seconds * rate);
    const int size = sound.encoder->frame_size;
    // Only whole frames are sent: at 1024 samples each, one second takes 44 of them, 45056
    // samples, slightly longer than the pictures.
    for (int at = 0; at < total; at += size) {
      frame->format = AV_SAMPLE_FMT_FLTP;
      frame->sample_rate = rate;
      av_channel_layout_default(&frame->ch_layout, 2);
      frame->nb_samples = size;
      av_frame_get_buffer(frame, 0);
      for (int ch = 0; ch < 2; ++ch) {
        auto* samples = reinterpret_cast<float*>(frame->data[ch]);
        for (int i = 0; i < size; ++i) samples[i] = 0.3f * std::sin((at + i) * 2 * M_PI * 440 / rate);
      }
      frame->pts = at;
      encode(out, sound, frame);
      av_frame_unref(frame);
    }
    encode(out, sound, nullptr);
  }
  av_frame_free(&frame);
  av_write_trailer(out);
  avio_closep(&out->pb);
  avcodec_free_context(&picture.encoder);
  avcodec_free_context(&sound.encoder);
  avformat_free_context(out);
}

}  // namespace zub::testing
