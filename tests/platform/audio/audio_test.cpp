// Sounds play for their length of real time, stop with their object, and leave the same trace with a
// sound device, a silent one, or none at all.
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/audio/output.h"
#include "platform/audio/source.h"
#include "platform/resources/resources.h"
#include "platform/scene/engine.h"

namespace zub {
namespace {

// A mono 16-bit WAV file of a tone.
void write_wav(const std::filesystem::path& file, double seconds, int rate = 22050) {
  // The length is cut to whole samples: 0.5 s at 22050 Hz gives 11025 of them, which is 22050
  // bytes of data.
  std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * rate));
  for (std::size_t i = 0; i < samples.size(); ++i)
    samples[i] = static_cast<std::int16_t>(8000 * std::sin(i * 2 * M_PI * 440 / rate));
  // Both helpers copy the integer's bytes as they lie in memory, which on a little-endian host is
  // the order that WAV uses.
  auto u32 = [](std::ofstream& out, std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [](std::ofstream& out, std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  const auto data_bytes = static_cast<std::uint32_t>(samples.size() * 2);
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  out.write("RIFF", 4);
  // The RIFF size counts what follows this field: 36 bytes of remaining header and the samples,
  // 22086 for the half-second beep.
  u32(out, 36 + data_bytes);
  out.write("WAVEfmt ", 8);
  // The format block has a fixed length and order: 16 bytes holding PCM, one channel, the sample
  // rate, bytes per second, bytes per sample frame and bits per sample. The rate is doubled for
  // bytes per second because each sample takes two bytes.
  u32(out, 16);
  u16(out, 1);
  u16(out, 1);
  u32(out, static_cast<std::uint32_t>(rate));
  u32(out, static_cast<std::uint32_t>(rate * 2));
  u16(out, 2);
  u16(out, 16);
  out.write("data", 4);
  u32(out, data_bytes);
  out.write(reinterpret_cast<const char*>(samples.data()), data_bytes);
}

// A stereo Ogg Vorbis file of a tone, encoded with the video libraries.
void write_ogg(const std::filesystem::path& file, double seconds, int rate = 44100) {
  AVFormatContext* out = nullptr;
  // A failed ASSERT returns from this function only, and it can be used here because the function
  // returns void.
  ASSERT_GE(avformat_alloc_output_context2(&out, nullptr, "ogg", file.c_str()), 0);
  const AVCodec* codec = avcodec_find_encoder_by_name("libvorbis");
  ASSERT_TRUE(codec);
  AVCodecContext* encoder = avcodec_alloc_context3(codec);
  encoder->sample_fmt = AV_SAMPLE_FMT_FLTP;
  encoder->sample_rate = rate;
  av_channel_layout_default(&encoder->ch_layout, 2);
  encoder->time_base = {1, rate};
  // Has the codec headers put in the encoder's extradata, where the Ogg muxer looks for them. It
  // must be set before the encoder is opened.
  encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  ASSERT_EQ(avcodec_open2(encoder, codec, nullptr), 0);
  AVStream* stream = avformat_new_stream(out, nullptr);
  // Copied only after the encoder is open, because opening it fills in the extradata that the
  // muxer needs.
  avcodec_parameters_from_context(stream->codecpar, encoder);
  stream->time_base = encoder->time_base;
  ASSERT_GE(avio_open(&out->pb, file.c_str(), AVIO_FLAG_WRITE), 0);
  ASSERT_GE(avformat_write_header(out, nullptr), 0);
  AVFrame* frame = av_frame_alloc();
  AVPacket* packet = av_packet_alloc();
  // One frame may yield no packet or several, so packets are drained until the encoder has none
  // ready. A null frame tells it that the input is over and brings out what it still holds.
  auto send = [&](AVFrame* f) {
    avcodec_send_frame(encoder, f);
    while (avcodec_receive_packet(encoder, packet) == 0) {
      // Writing the header may change the stream's time base, so timestamps are converted from the
      // encoder's for each packet.
      av_packet_rescale_ts(packet, encoder->time_base, stream->time_base);
      packet->stream_index = stream->index;
      av_interleaved_write_frame(out, packet);
    }
  };
  const int total = static_cast<int>(seconds * rate);
  for (int at = 0; at < total; at += encoder->frame_size) {
    // These fields are set on every pass because the unref at the end of the loop resets the
    // frame, and the buffer can't be allocated without them.
    frame->format = AV_SAMPLE_FMT_FLTP;
    frame->sample_rate = rate;
    av_channel_layout_default(&frame->ch_layout, 2);
    // The last frame carries only the samples that are left.
    frame->nb_samples = std::min(encoder->frame_size, total - at);
    av_frame_get_buffer(frame, 0);
    for (int ch = 0; ch < 2; ++ch)
      for (int i = 0; i < frame->nb_samples; ++i)
        reinterpret_cast<float*>(frame->data[ch])[i] = 0.3f * std::sin((at + i) * 2 * M_PI * 660 / rate);
    // The encoder's time base is one sample, so the timestamp is simply the index of the frame's
    // first sample.
    frame->pts = at;
    send(frame);
    av_frame_unref(frame);
  }
  // Flushes the encoder before the trailer is written; otherwise the end of the tone would be
  // lost.
  send(nullptr);
  av_write_trailer(out);
  avio_closep(&out->pb);
  av_packet_free(&packet);
  av_frame_free(&frame);
  avcodec_free_context(&encoder);
  avformat_free_context(out);
}

// Each case opens the output through a different SDL driver: the test run's silent one, and one that
// does not exist, as on a machine without sound.
class Audio : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's files.
    root = std::filesystem::temp_directory_path() / ("zub_audio_" + std::to_string(::getpid()));
    write_wav(root / "Sounds" / "Beep.wav", 0.5);
    write_ogg(root / "Sounds" / "Bell.ogg", 2.0);
    resources::set_root(root);
    const char* old = std::getenv("SDL_AUDIODRIVER");
    // Kept as a copy, since the pointer from getenv may no longer hold once setenv has changed the
    // variable.
    saved_driver = old ? old : "";
    // SDL reads the driver name when audio is opened, so an output left open must be closed before
    // the variable changes and opened again after.
    audio::close();
    setenv("SDL_AUDIODRIVER", GetParam(), 1);
    output = audio::open();
    // Each load of Room builds a new speaker and points source at it. A pointer copied from source
    // before a reload must not be used after it.
    Engine::register_scene("Room", [this](Scene& scene) {
      source = scene.create("speaker")->add<AudioSource>();
      source->clip = AudioClip::load("Sounds/Beep");
    });
    Engine::register_scene("Hall", [](Scene&) {});
    engine.load_scene_now("Room");
  }
  void TearDown() override {
    // The output closes while the engine and its sources still exist, as the fixture's members are
    // destroyed only after TearDown.
    audio::close();
    setenv("SDL_AUDIODRIVER", saved_driver.c_str(), 1);
    std::filesystem::remove_all(root);
  }
  void run(double seconds) {
    // Counts 60 frames to the second, rounded to the nearest: run(0.45) is 27 frames and run(0.1)
    // is 6.
    for (int i = 0; i < std::lround(seconds * 60); ++i) engine.frame(false);
  }

  std::filesystem::path root;
  std::string saved_driver;
  audio::Output output = audio::Output::none;
  Engine engine;
  AudioSource* source = nullptr;
};

TEST_P(Audio, OpensSilentlyWithoutASoundDevice) { EXPECT_EQ(output, audio::Output::silent); }

TEST_P(Audio, ClipsLoadByNameOnce) {
  auto beep = AudioClip::load("Sounds/Beep");
  ASSERT_TRUE(beep);
  // Compares the two handles, not their contents: a second load by the same name must give the
  // same clip.
  EXPECT_EQ(beep, AudioClip::load("Sounds/Beep"));
  EXPECT_NEAR(beep->length(), 0.5, 0.01);
  ASSERT_TRUE(AudioClip::load("Sounds/Bell"));
  EXPECT_NEAR(AudioClip::load("Sounds/Bell")->length(), 2.0, 0.05) << "Ogg Vorbis";
  EXPECT_FALSE(AudioClip::load("Sounds/Nothing"));
  EXPECT_NE(std::find(resources::missing().begin(), resources::missing().end(), "Sounds/Nothing"),
            resources::missing().end());
  const std::vector<std::uint8_t> garbage(500, 7);
  EXPECT_FALSE(AudioClip::decode("garbage", garbage));
  // Two channels of 48000 interleaved samples make one second. Taken as mono they would make two.
  const std::vector<std::int16_t> second(48000 * 2, 0);
  EXPECT_NEAR(AudioClip::from_samples("track", second, 48000, 2)->length(), 1.0, 0.02);
}

TEST_P(Audio, ASoundLastsItsLengthOfRealTimeEvenWhenPaused) {
  // Stops game time entirely, so the beep can end only if its length is measured apart from the
  // time scale. It is still heard after 27 frames (0.45 s) and over after 33 (0.55 s).
  engine.time().time_scale = 0;
  source->play();
  EXPECT_TRUE(source->is_playing());
  run(0.45);
  EXPECT_TRUE(source->is_playing());
  run(0.1);
  EXPECT_FALSE(source->is_playing());

  source->loop = true;
  source->play();
  // Long enough for six passes of the half-second beep.
  run(3);
  EXPECT_TRUE(source->is_playing());
  source->stop();
  EXPECT_FALSE(source->is_playing());
}

TEST_P(Audio, OneShotsPlayOverTheClipAndStopWithIt) {
  source->play();
  source->play_one_shot(AudioClip::load("Sounds/Bell"));
  // At 1 s the beep has been over for half a second and the bell has another second to go, so
  // is_playing must count one-shots as well as the source's own clip.
  run(1);
  EXPECT_TRUE(source->is_playing()) << "the bell outlasts the beep";
  source->play();
  run(0.1);
  source->stop();
  EXPECT_FALSE(source->is_playing());
  // A null clip is accepted and starts nothing.
  source->play_one_shot(nullptr);
  EXPECT_FALSE(source->is_playing());
}

TEST_P(Audio, MuteAndVolumeKeepTheSoundGoing) {
  source->loop = true;
  source->play();
  source->set_mute(true);
  // Volumes are held to the range 0 to 1: 3 becomes 1 here, and -2 becomes 0 for the listener
  // below.
  source->set_volume(3);
  run(1);
  EXPECT_TRUE(source->is_playing());
  EXPECT_TRUE(source->mute());
  EXPECT_EQ(source->volume(), 1.0f);
  audio::set_listener_volume(-2);
  audio::set_listener_muted(true);
  EXPECT_EQ(audio::listener_volume(), 0.0f);
  audio::set_listener_volume(0.25f);
  EXPECT_TRUE(audio::listener_muted()) << "the volume leaves the mute alone";
  audio::set_listener_muted(false);
  EXPECT_EQ(audio::listener_volume(), 0.25f);
}

TEST_P(Audio, SoundsStopWithTheirObject) {
  // The first two endings leave the source alive and only make it inactive; the other two take its
  // object or its whole scene away. The loop relies on this order when it uses the source again
  // for i < 2.
  const std::vector<std::function<void(AudioSource&)>> endings = {
      [](AudioSource& s) { s.object().set_active(false); },
      [](AudioSource& s) { s.set_enabled(false); },
      [](AudioSource& s) { s.scene().destroy(&s.object()); },
      [this](AudioSource&) { engine.load_scene_now("Hall"); },
  };
  for (std::size_t i = 0; i < endings.size(); ++i) {
    // Loads Room afresh, because the ending before may have disabled or destroyed the source.
    engine.load_scene_now("Room");
    source->loop = true;
    source->play();
    source->play_one_shot(AudioClip::load("Sounds/Bell"));
    // Counts the busy mixer channels, the looping beep and the bell. The check holds for both
    // drivers, so channels are in use even where no sound device exists.
    ASSERT_EQ(Mix_Playing(-1), 2);
    endings[i](*source);
    run(0.1);
    EXPECT_EQ(Mix_Playing(-1), 0) << "ending " << i;  // the source itself is gone after a scene change
    if (i < 2) {
      source->play();
      source->play_one_shot(AudioClip::load("Sounds/Bell"));
      EXPECT_FALSE(source->is_playing()) << "an inactive source stays silent, ending " << i;
    }
  }
}

TEST_P(Audio, MusicKeptAcrossScenesPlaysOn) {
  source->loop = true;
  source->play();
  // The object must be marked before the next scene loads, or it would end with Room as in the
  // test above.
  engine.keep_across_scenes(&source->object());
  engine.load_scene_now("Hall");
  run(1);
  EXPECT_TRUE(source->is_playing());
  EXPECT_EQ(engine.find("speaker"), &source->object());
}

TEST_P(Audio, PlayOnAwakeStartsWhenEnabled) {
  // SetUp has already added the source with play_on_awake unset. Turning it off and on again gives
  // it a new moment of being enabled, which is when the flag is read.
  source->set_enabled(false);
  source->play_on_awake = true;
  source->set_enabled(true);
  EXPECT_TRUE(source->is_playing());
}

TEST_P(Audio, RemembersTheLastHundredClipsPlayed) {
  // The list outlives a single test, so it may already hold clips. The expected size is worked out
  // from what is there and stops at 100.
  const auto before = audio::recent_clips().size();
  source->play();
  source->play_one_shot(AudioClip::load("Sounds/Bell"));
  ASSERT_EQ(audio::recent_clips().size(), std::min<std::size_t>(before + 2, 100));
  EXPECT_EQ(audio::recent_clips().back(), "Sounds/Bell");
  EXPECT_EQ(audio::recent_clips()[audio::recent_clips().size() - 2], "Sounds/Beep");
  // With 150 more plays every older entry is pushed out, the bell among them, so the oldest one
  // left is a beep.
  for (int i = 0; i < 150; ++i) source->play();
  EXPECT_EQ(audio::recent_clips().size(), 100u);
  EXPECT_EQ(audio::recent_clips().front(), "Sounds/Beep");
}

// The suffix of a test name may hold only letters, digits and underscores, so the driver names
// can't be used as they are; the first letter tells the two apart.
INSTANTIATE_TEST_SUITE_P(Drivers, Audio, ::testing::Values("dummy", "no-such-driver"), [](const auto& info) {
  return std::string(info.param[0] == 'd' ? "Silent" : "NoDevice");
});

}  // namespace
}  // namespace zub
