/*
 * Runs the flite program to write a sound file, reads it back, resamples it and filters it into a
 * loudspeaker voice. One resampling step does both the rate conversion and the pitch shift. The
 * file has a fixed name in the scratch folder, so calls that run at the same time need separate
 * folders.
 */
#include "speech.h"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "audio_file.h"
#include "filters.h"

extern char** environ;

namespace zub::bake::sound {
namespace {

// Starts the program without a shell, so quotes and spaces in the text arrive as written. The
// fifth argument must exist, because the failure message quotes it as the spoken text.
void run(std::vector<std::string> args) {
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
    throw std::runtime_error(fmt::format("{} cannot be started", args[0]));
  int status = 0;
  waitpid(pid, &status, 0);
  // Death by a signal counts as failure, just like a nonzero exit code.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    throw std::runtime_error(fmt::format("{} failed on \"{}\"", args[0], args[4]));
}

// Cubic (Catmull-Rom) resampling; step is input samples per output sample.
std::vector<float> resample(const std::vector<float>& in, double step) {
  std::vector<float> out;
  auto at = [&](long i) {
    return i < 0 || i >= static_cast<long>(in.size()) ? 0.0f : in[static_cast<std::size_t>(i)];
  };
  // A step of 0.5 gives two output samples for each input one, and 2 gives half as many; it must
  // be above 0 or the loop never ends.
  for (double pos = 0.0; pos < static_cast<double>(in.size()); pos += step) {
    const long i = static_cast<long>(pos);
    const float t = static_cast<float>(pos - static_cast<double>(i));
    const float a = at(i - 1), b = at(i), c = at(i + 1), d = at(i + 2);
    out.push_back(b + 0.5f * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))));
  }
  return out;
}

}  // namespace

Wave speak(const Speech& speech, const std::filesystem::path& scratch) {
  const std::filesystem::path file = scratch / "speech.wav";
  std::vector<std::string> args = {
      "flite",       "-voice",    speech.voice,
      "-t",          speech.text, "-o",
      file.string(), "--setf",    fmt::format("duration_stretch={}", speech.stretch)};
  if (speech.pitch > 0) {
    args.push_back("--setf");
    args.push_back(fmt::format("int_f0_target_mean={}", speech.pitch));
  }
  run(args);
  const Wave raw = read_sound(file);
  // Twelve semitones double the step, which raises the pitch an octave and also halves the
  // duration.
  const double shift = std::pow(2.0, speech.pitch_shift / 12.0);
  Wave wave;
  wave.samples = resample(raw.samples, static_cast<double>(raw.rate) / kRate * shift);
  // A public address: no boom, a touch of presence and drive, and no fizz from the drive.
  Biquad low_cut = Biquad::highpass(180.0), presence = Biquad::high_shelf(2500.0, 3.0);
  Biquad high_cut = Biquad::lowpass(7000.0), high_cut2 = Biquad::lowpass(7000.0);
  for (float& s : wave.samples)
    s = high_cut2.process(high_cut.process(std::tanh(1.8f * presence.process(low_cut.process(s)))));
  fade_out(wave, 0.01f);
  return wave;
}

}  // namespace zub::bake::sound
