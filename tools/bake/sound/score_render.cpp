/*
 * Plays a score offline through a synthesiser made for that one call. The parts are first
 * flattened into one list of note-on and note-off events, sorted by frame; then the audio is
 * rendered up to each event before the event is sent, so notes fall on exact frames. After the
 * last event the tail is rendered, the gain is applied, and the end is either folded into the
 * start or faded out.
 */
#include "score_render.h"

#include <fluidsynth.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <sstream>
#include <stdexcept>

#include "filters.h"
#include "loop_join.h"

namespace zub::bake::sound {
namespace {

// MIDI's percussion channel, counted from 0. Drum parts share it, and with it one set of volume,
// pan and reverb.
constexpr int kDrumChannel = 9;

struct Event {
  std::size_t frame;
  bool on;
  int channel, key, velocity;
};

// Owns both handles, so a throw during rendering frees them too. The synth goes first because it
// still refers to the settings.
struct Synth {
  fluid_settings_t* settings = new_fluid_settings();
  fluid_synth_t* synth = nullptr;
  ~Synth() {
    if (synth) delete_fluid_synth(synth);
    delete_fluid_settings(settings);
  }
};

void quiet_log(int, const char*, void*) {}

}  // namespace

std::filesystem::path find_sound_font() {
  // An unset or empty variable falls back to the standard folders. Folders are tried in order, the
  // compressed sf3 before the sf2 in each.
  const char* dirs = std::getenv("XDG_DATA_DIRS");
  std::istringstream list(dirs && *dirs ? dirs : "/usr/local/share:/usr/share");
  std::string dir;
  while (std::getline(list, dir, ':')) {
    for (const char* name :
         {"sounds/sf3/MuseScore_General_Lite.sf3", "sounds/sf2/MuseScore_General_Lite.sf2"}) {
      const std::filesystem::path candidate = std::filesystem::path(dir) / name;
      if (std::filesystem::exists(candidate)) return candidate;
    }
  }
  throw std::runtime_error(
      "the MuseScore General sound font is not installed (musescore-general-soundfont-small)");
}

Wave render_score(const Score& score, const std::filesystem::path& sound_font) {
  // The synthesiser's log is one table for the whole program: the first thread to play quiets it.
  static std::once_flag quiet;
  std::call_once(quiet, [] {
    for (int level : {FLUID_INFO, FLUID_DBG, FLUID_WARN}) fluid_set_log_function(level, quiet_log, nullptr);
  });
  Synth s;
  fluid_settings_setnum(s.settings, "synth.sample-rate", kRate);
  fluid_settings_setnum(s.settings, "synth.gain", 0.5);
  fluid_settings_setint(s.settings, "synth.reverb.active", 1);
  fluid_settings_setint(s.settings, "synth.chorus.active", 1);
  // Only the instruments that the piece plays are decoded from the compressed font.
  fluid_settings_setint(s.settings, "synth.dynamic-sample-loading", 1);
  s.synth = new_fluid_synth(s.settings);
  if (!s.synth || fluid_synth_sfload(s.synth, sound_font.c_str(), 1) == FLUID_FAILED)
    throw std::runtime_error(fmt::format("{}: the sound font cannot be loaded", sound_font.string()));
  fluid_synth_set_reverb_group_roomsize(s.synth, -1, 0.6);
  fluid_synth_set_reverb_group_level(s.synth, -1, 0.5);

  const double frames_per_beat = 60.0 / score.tempo * kRate;
  // The draws follow the order of parts and notes, so inserting a note changes the variation of
  // those after it.
  Noise human(seed_of(score.name.c_str(), 7));
  std::vector<Event> events;
  int next_channel = 0;
  for (const ScorePart& part : score.parts) {
    int channel = kDrumChannel;
    if (!part.drums) {
      // Melodic parts take channels 0 to 8 and then 10 to 15, which makes 15; the next one throws.
      if (next_channel == kDrumChannel) ++next_channel;
      if (next_channel > 15) throw std::runtime_error(fmt::format("{}: more than 15 parts", score.where));
      channel = next_channel++;
      fluid_synth_program_change(s.synth, channel, part.program);
    }
    fluid_synth_cc(s.synth, channel, 7, part.volume);
    fluid_synth_cc(s.synth, channel, 10, part.pan);
    fluid_synth_cc(s.synth, channel, 91, part.reverb);
    for (const ScoreNote& n : part.notes) {
      // A player is never exactly on the grid: a few milliseconds and a little weight either way.
      const double jitter = 0.004 * kRate * human.next();
      // Jitter can pull a note at beat 0 before the start, and a negative value must not reach the
      // unsigned cast.
      const double on = std::max(0.0, n.beat * frames_per_beat + jitter);
      // Melodic notes let go early, so a repeated pitch is normally released before it sounds
      // again: at tempo 120 a beat of 0.5 s is held for 0.47 s.
      const double held = n.length * frames_per_beat * (part.drums ? 1.0 : 0.94);
      // The lower limit is 1 because MIDI takes a note-on with velocity 0 as a note-off.
      const int velocity = std::clamp(n.velocity + static_cast<int>(std::lround(5 * human.next())), 1, 127);
      events.push_back({static_cast<std::size_t>(on), true, channel, n.key, velocity});
      events.push_back({static_cast<std::size_t>(on + held), false, channel, n.key, 0});
    }
  }
  // On the same frame releases come before attacks, or the release of one note would cut off the
  // next one on the same key.
  std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
    return a.frame != b.frame ? a.frame < b.frame : (!a.on && b.on);
  });

  const std::size_t body = static_cast<std::size_t>(std::lround(score.length * frames_per_beat));
  const std::size_t total = body + static_cast<std::size_t>(score.tail * kRate);
  Wave wave;
  wave.channels = 2;
  wave.samples.assign(total * 2, 0.0f);
  std::size_t done = 0, next = 0;
  auto render_to = [&](std::size_t frame) {
    while (done < frame) {
      const int n = static_cast<int>(std::min<std::size_t>(frame - done, 4096));
      float* out = wave.samples.data() + done * 2;
      // Left and right share one buffer, with offsets 0 and 1 and a stride of 2, which interleaves
      // the channels.
      fluid_synth_write_float(s.synth, n, out, 0, 2, out, 1, 2);
      done += static_cast<std::size_t>(n);
    }
  };
  for (; next < events.size(); ++next) {
    const Event& e = events[next];
    // The cap keeps a release that falls after the tail from writing past the buffer.
    render_to(std::min(e.frame, total));
    if (e.on)
      fluid_synth_noteon(s.synth, e.channel, e.key, e.velocity);
    else
      fluid_synth_noteoff(s.synth, e.channel, e.key);
  }
  render_to(total);
  apply_gain_db(wave, score.gain);
  if (score.loop)
    fold_loop(wave, body, 0.0f);
  else
    fade_out(wave, std::min(1.0f, score.tail));
  return wave;
}

}  // namespace zub::bake::sound
