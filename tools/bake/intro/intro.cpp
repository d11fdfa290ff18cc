/*
 * Renders a short video with sound and encodes it into an mp4 file through FFmpeg's libraries. For
 * each frame the caller's backdrop fills an RGB buffer, the logo is drawn over it, and the result
 * is converted to YUV and encoded. The sound is then synthesised sample by sample from the same
 * IntroTiming, which keeps blows, fall and landing in step with the picture. Both encoders are
 * flushed before the trailer is written.
 */
#include "intro.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/log.h>
}

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "svg_image.h"

namespace zub::bake {
namespace {

constexpr int kWidth = kIntroWidth, kHeight = kIntroHeight, kFps = kIntroFps;
constexpr int kSampleRate = 44100;
constexpr int kLogoWidth = 760;        // pixels of the 720p picture
constexpr float kSweepSeconds = 0.5f;  // a band of light takes this long to cross the logo
constexpr float kDimmed = 0.4f;        // the scene's brightness once the logo is in
constexpr float kWhooshLead = 0.25f;   // the air starts rushing this long before the logo falls

// Eases from 0 at edge0 to 1 at edge1, flat at both ends; a quarter of the way gives about 0.16.
// The edges must differ, as their distance is the divisor.
float smooth(float edge0, float edge1, float x) {
  float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

// FFmpeg calls report errors as negative numbers, so zero and positive results pass.
void check(int result, const char* what) {
  if (result < 0) throw std::runtime_error(std::string("intro video: ") + what + " failed");
}

// The encoder is freed by write_intro itself; the stream belongs to the format context and goes
// with it.
struct Track {
  AVCodecContext* encoder = nullptr;
  AVStream* stream = nullptr;
};

template <class Setup>
Track add_track(AVFormatContext* out, AVCodecID id, Setup setup) {
  Track track;
  const AVCodec* codec = avcodec_find_encoder(id);
  if (!codec) throw std::runtime_error("intro video: no encoder");
  track.encoder = avcodec_alloc_context3(codec);
  // Size, format and rates must be set before the encoder is opened.
  setup(track.encoder);
  // Containers with this flag keep the codec's headers in the file header rather than in the
  // packets, and the encoder has to know that before it opens.
  if (out->oformat->flags & AVFMT_GLOBALHEADER) track.encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  check(avcodec_open2(track.encoder, codec, nullptr), "opening the encoder");
  track.stream = avformat_new_stream(out, nullptr);
  // Copied after opening, because the encoder produces its header data while opening.
  avcodec_parameters_from_context(track.stream->codecpar, track.encoder);
  track.stream->time_base = track.encoder->time_base;
  return track;
}

// Sends a frame (none: the end) and writes every packet that comes out.
void encode(AVFormatContext* out, Track& track, AVFrame* frame) {
  check(avcodec_send_frame(track.encoder, frame), "encoding");
  AVPacket* packet = av_packet_alloc();
  // One frame may yield no packet or several, so this loops until the encoder has none ready.
  while (avcodec_receive_packet(track.encoder, packet) == 0) {
    // The muxer may choose another time base for the stream when the header is written, so the
    // encoder's timestamps are converted.
    av_packet_rescale_ts(packet, track.encoder->time_base, track.stream->time_base);
    packet->stream_index = track.stream->index;
    // This call takes over the packet's data and leaves it blank, so the same packet can be filled
    // again.
    av_interleaved_write_frame(out, packet);
  }
  av_packet_free(&packet);
}

// The logo over the scene at time t, in place in `rgb`.
void draw_logo(const Image& logo, const IntroTiming& timing, float t, std::vector<glm::vec3>& rgb) {
  // `drop` runs from 0 to 1 during the fall and drives size, opacity and dimming together. The
  // logo shrinks from 950 to 760 pixels wide while it fades in.
  const float drop = smooth(timing.logo_drop, timing.logo_land, t);
  const float scale = 1.25f - 0.25f * drop;
  // Flash and shake begin just after landing and decay exponentially: 0.1 s later the flash is at
  // about 0.41, and the shake's reach has gone from 6 pixels to about 1.5.
  const float flash = t > timing.logo_land ? std::exp(-(t - timing.logo_land) * 9) : 0;
  const float shake = t > timing.logo_land
                          ? 6 * std::exp(-(t - timing.logo_land) * 14) * std::sin((t - timing.logo_land) * 90)
                          : 0;
  const float dim = 1 - (1 - kDimmed) * drop;
  const float sweep = (t - timing.sweep) / kSweepSeconds;
  const float logo_w = kLogoWidth * scale;
  const float logo_h = logo_w * logo.height / logo.width;
  const glm::vec2 centre{kWidth / 2.0f + shake, kHeight / 2.0f - 10};
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      glm::vec3& colour = rgb[static_cast<size_t>(y) * kWidth + x];
      // Works on the backdrop in place. Right after landing the factor is about 0.4 * 1.5 = 0.6,
      // settling to 0.4 as the flash fades.
      colour *= dim * (1 + 0.5f * flash);
      // Maps each screen pixel back into the logo, so an enlarged logo has no gaps.
      const glm::vec2 uv{(x - centre.x) / logo_w + 0.5f, (y - centre.y) / logo_h + 0.5f};
      if (uv.x >= 0 && uv.x <= 1 && uv.y >= 0 && uv.y <= 1 && drop > 0) {
        glm::vec4 ink = logo.sample(uv);
        glm::vec3 c(ink);
        // A band of light crossing the logo on a slant.
        if (sweep > -0.2f && sweep < 1.2f) {
          // `band` is the distance from the light's centre line. That line starts at -0.2, before
          // the top left corner at 0, and reaches 1.4 when sweep is 1, past the bottom right
          // corner at 1.35. The light thus enters and leaves without a jump.
          const float band = uv.x + 0.35f * uv.y - (sweep * 1.6f - 0.2f);
          c += glm::vec3(0.55f, 0.45f, 0.3f) * std::exp(-band * band * 140);
        }
        c *= 1 + 0.6f * flash;
        const float a = ink.a * drop;
        colour = colour * (1 - a) + c * a;
      }
      // The flash and the light can push channels above 1, which would overflow the bytes in
      // to_yuv.
      colour = glm::clamp(colour, glm::vec3(0), glm::vec3(1));
    }
}

// Full-range RGB to the limited-range BT.601 planes of a 4:2:0 frame.
void to_yuv(const std::vector<glm::vec3>& rgb, AVFrame* frame) {
  // Black gives a luma of 16 and white 235. Rows are addressed through linesize because the frame
  // may pad them.
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const glm::vec3 c = rgb[static_cast<size_t>(y) * kWidth + x];
      frame->data[0][y * frame->linesize[0] + x] =
          static_cast<uint8_t>(16 + 219 * (0.299f * c.r + 0.587f * c.g + 0.114f * c.b));
    }
  for (int y = 0; y < kHeight / 2; ++y)
    for (int x = 0; x < kWidth / 2; ++x) {
      glm::vec3 c(0);
      // k counts through a 2 by 2 block, k / 2 being the row and k % 2 the column, so each chroma
      // sample is the average of four pixels. This needs an even width and height.
      for (int k = 0; k < 4; ++k) c += rgb[static_cast<size_t>(2 * y + k / 2) * kWidth + 2 * x + k % 2];
      c *= 0.25f;
      const float u = -0.1687f * c.r - 0.3313f * c.g + 0.5f * c.b;
      const float v = 0.5f * c.r - 0.4187f * c.g - 0.0813f * c.b;
      // The factor u lies between -0.5 and 0.5, so chroma stays within 16 to 240.
      frame->data[1][y * frame->linesize[1] + x] = static_cast<uint8_t>(128 + 224 * u);
      frame->data[2][y * frame->linesize[2] + x] = static_cast<uint8_t>(128 + 224 * v);
    }
}

float noise_sample(uint32_t& noise) {
  // Unsigned overflow wraps by definition, which the generator relies on. The top 24 bits fit a
  // float exactly and are scaled to -1 up to, but not including, 1.
  noise = noise * 1664525u + 1013904223u;
  return static_cast<float>(noise >> 8) / static_cast<float>(1 << 24) * 2 - 1;
}

// A glove landing `since` seconds ago: a short slap of noise over a low thump.
float punch(double since, float white) {
  // By 0.3 s the thump has decayed to e^-9, about 0.0001, so cutting it off makes no click.
  if (since < 0 || since > 0.3) return 0;
  const double thump = std::exp(-since * 30) * std::sin(2 * M_PI * (70 + 60 * std::exp(-since * 40)) * since);
  return static_cast<float>(0.45 * thump + 0.35 * std::exp(-since * 70) * white);
}

// The sound: the blows, then air rushing in as the logo falls and a deep hit when it lands.
float sound_at(const IntroTiming& timing, double t, uint32_t& noise, float& hiss) {
  const float white = noise_sample(noise);
  // The rush is noise with its highs taken off, swelling to the landing.
  hiss += 0.25f * (white - hiss);
  float s = 0;
  for (float blow : timing.blows) s += punch(t - blow, white);
  const double rush_from = timing.logo_drop - kWhooshLead;
  if (t > rush_from && t < timing.logo_land) {
    // Squaring makes the swell start slowly: halfway through, the gain is 0.35 * 0.25, about 0.09.
    // The rush ends at the sample where the hit begins.
    const double rise = (t - rush_from) / (timing.logo_land - rush_from);
    s += 0.35f * static_cast<float>(rise * rise) * hiss;
  }
  if (t >= timing.logo_land) {
    const double since = t - timing.logo_land;
    // The pitch factor slides from 68 towards 38 as the hit rings out.
    const double pitch = 38 + 30 * std::exp(-since * 18);
    s += 0.75f * static_cast<float>(std::exp(-since * 6) * std::sin(2 * M_PI * pitch * since));
    s += 0.25f * static_cast<float>(std::exp(-since * 40)) * white;
  }
  // The hit has died away long before the end, which needs no fade.
  return std::clamp(s, -1.0f, 1.0f);
}

}  // namespace

void write_intro(const std::filesystem::path& content, const std::filesystem::path& file,
                 const IntroTiming& timing, const IntroBackdrop& backdrop) {
  // Rendered at 950 pixels, the width at the start of the fall, so the logo is not enlarged beyond
  // its own pixels.
  const Image logo = render_svg(content / "logo" / "zub.svg", kLogoWidth * 5 / 4, 0);
  av_log_set_level(AV_LOG_ERROR);
  AVFormatContext* format = nullptr;
  check(avformat_alloc_output_context2(&format, nullptr, "mp4", file.c_str()), "the container");
  Track picture = add_track(format, AV_CODEC_ID_MPEG4, [](AVCodecContext* c) {
    c->width = kWidth;
    c->height = kHeight;
    c->pix_fmt = AV_PIX_FMT_YUV420P;
    c->time_base = {1, kFps};
    c->framerate = {kFps, 1};
    c->gop_size = kFps;
    c->bit_rate = 4'000'000;
  });
  Track sound = add_track(format, AV_CODEC_ID_AAC, [](AVCodecContext* c) {
    c->sample_fmt = AV_SAMPLE_FMT_FLTP;
    c->sample_rate = kSampleRate;
    av_channel_layout_default(&c->ch_layout, 2);
    c->bit_rate = 128000;
    c->time_base = {1, kSampleRate};
  });
  check(avio_open(&format->pb, file.c_str(), AVIO_FLAG_WRITE), "writing the file");
  check(avformat_write_header(format, nullptr), "the header");

  AVFrame* frame = av_frame_alloc();
  std::vector<glm::vec3> rgb(static_cast<size_t>(kWidth) * kHeight);
  const int frames = static_cast<int>(std::lround(timing.seconds * kFps));
  for (int i = 0; i < frames; ++i) {
    // av_frame_unref at the end of each pass resets these fields, so they are set anew. A fresh
    // buffer per frame also leaves alone any earlier one the encoder still holds.
    frame->format = AV_PIX_FMT_YUV420P;
    frame->width = kWidth;
    frame->height = kHeight;
    check(av_frame_get_buffer(frame, 0), "a picture buffer");
    const float t = static_cast<float>(i) / kFps;
    // draw_logo darkens `rgb` in place, so the backdrop has to repaint the whole picture for each
    // frame.
    backdrop(t, rgb);
    draw_logo(logo, timing, t, rgb);
    to_yuv(rgb, frame);
    // Timestamps count frames here and samples for the sound, matching each encoder's time base.
    frame->pts = i;
    encode(format, picture, frame);
    av_frame_unref(frame);
  }
  // Packets the encoder still holds come out only on this empty frame.
  encode(format, picture, nullptr);

  // A fixed seed gives the same noise on each run.
  uint32_t noise = 12345;
  float hiss = 0;
  const int total = static_cast<int>(timing.seconds * kSampleRate);
  // The encoder sets its frame size when opened. Each frame is filled completely, so the sound may
  // run up to size - 1 samples past `total`.
  const int size = sound.encoder->frame_size;
  for (int at = 0; at < total; at += size) {
    frame->format = AV_SAMPLE_FMT_FLTP;
    frame->sample_rate = kSampleRate;
    av_channel_layout_default(&frame->ch_layout, 2);
    frame->nb_samples = size;
    check(av_frame_get_buffer(frame, 0), "a sound buffer");
    // The sample format is planar, so each channel has its own array; both get the same signal.
    auto* left = reinterpret_cast<float*>(frame->data[0]);
    auto* right = reinterpret_cast<float*>(frame->data[1]);
    for (int i = 0; i < size; ++i)
      left[i] = right[i] = sound_at(timing, static_cast<double>(at + i) / kSampleRate, noise, hiss);
    frame->pts = at;
    encode(format, sound, frame);
    av_frame_unref(frame);
  }
  encode(format, sound, nullptr);
  av_frame_free(&frame);
  // The trailer needs both tracks flushed and the file still open, so it comes before avio_closep.
  check(av_write_trailer(format), "the trailer");
  avio_closep(&format->pb);
  avcodec_free_context(&picture.encoder);
  avcodec_free_context(&sound.encoder);
  avformat_free_context(format);
}

}  // namespace zub::bake
