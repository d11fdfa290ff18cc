/*
 * Writes a wave to an Ogg Vorbis file and reads sound files back as float samples through
 * libsndfile. Both ways count in frames, one sample for each channel, and close the handle before
 * checking or trimming by the count the library returned.
 */
#include "audio_file.h"

#include <sndfile.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace zub::bake::sound {

void write_ogg(const std::filesystem::path& file, const Wave& wave, float quality) {
  SF_INFO info{};
  info.samplerate = wave.rate;
  info.channels = wave.channels;
  info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
  SNDFILE* out = sf_open(file.c_str(), SFM_WRITE, &info);
  // A failed open leaves no handle to ask, so the null argument fetches the library's own last
  // error.
  if (!out) throw std::runtime_error(file.string() + ": " + sf_strerror(nullptr));
  // Held as a double because the command below reads a double through the pointer.
  double q = std::clamp(quality, 0.0f, 1.0f);
  sf_command(out, SFC_SET_VBR_ENCODING_QUALITY, &q, sizeof(q));
  const sf_count_t frames = static_cast<sf_count_t>(wave.frames());
  const sf_count_t written = sf_writef_float(out, wave.samples.data(), frames);
  sf_close(out);
  if (written != frames) throw std::runtime_error(file.string() + ": short write");
}

Wave read_sound(const std::filesystem::path& file) {
  SF_INFO info{};
  SNDFILE* in = sf_open(file.c_str(), SFM_READ, &info);
  if (!in) throw std::runtime_error(file.string() + ": " + sf_strerror(nullptr));
  Wave wave;
  wave.rate = info.samplerate;
  wave.channels = info.channels;
  wave.samples.resize(static_cast<std::size_t>(info.frames) * static_cast<std::size_t>(info.channels));
  const sf_count_t got = sf_readf_float(in, wave.samples.data(), info.frames);
  sf_close(in);
  // Keeps only the frames that were decoded, which may be fewer than the header promised; a
  // negative count becomes an empty wave.
  wave.samples.resize(static_cast<std::size_t>(std::max<sf_count_t>(got, 0)) *
                      static_cast<std::size_t>(info.channels));
  return wave;
}

}  // namespace zub::bake::sound
