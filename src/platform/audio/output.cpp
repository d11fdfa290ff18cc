/*
 * Opens SDL_mixer once and keeps its result, the listener's volume and the mute flag in one shared
 * state. open() tries the real device, then SDL's dummy driver, and settles for none if both fail.
 * The volume setters store first and apply if a mixer is open, so they may be called before
 * open(), which applies the stored values itself.
 */
#include "platform/audio/output.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/audio/voices.h"
#include "platform/log.h"

namespace zub::audio {
namespace {

struct State {
  Output output = Output::none;
  bool opened = false;
  float volume = 1;
  bool muted = false;
};

State& state() {
  static State s;
  return s;
}

constexpr int sample_rate = 44100;
constexpr int first_channels = 32;

bool open_mixer() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(sample_rate, MIX_DEFAULT_FORMAT, 2, 1024) == 0) return true;
  // Undoes the init, so that the next attempt starts the subsystem afresh and can choose another
  // driver.
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

void apply_listener() {
  const State& s = state();
  if (s.output == Output::none) return;
  // Volume 0.5 becomes 64 of the mixer's 128. Muting sends 0 but leaves the stored volume alone.
  Mix_MasterVolume(s.muted ? 0 : static_cast<int>(std::lround(s.volume * MIX_MAX_VOLUME)));
}

}  // namespace

Output open(bool use_device) {
  State& s = state();
  if (s.opened) return s.output;
  // Set before trying, so a failure is remembered too: later calls return the first outcome,
  // whatever their use_device, until close().
  s.opened = true;
  Mix_Init(MIX_INIT_OGG);
  bool ok = use_device && open_mixer();
  if (!ok) {
    if (use_device) log::warn("no sound device ({}); the game plays silently", Mix_GetError());
    // SDL's dummy driver is chosen only by name; it mixes in real time into nothing.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    ok = open_mixer();
    // The override lasts for this attempt only; after close(), open() can try the real device
    // again.
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  }
  if (!ok) {
    log::error("the sound mixer cannot open ({}); sounds have no length", Mix_GetError());
    s.output = Output::none;
    return s.output;
  }
  const char* driver = SDL_GetCurrentAudioDriver();
  // The driver is asked by name because the environment may have chosen the dummy one on the first
  // attempt.
  s.output = driver && std::string_view(driver) == "dummy" ? Output::silent : Output::device;
  Mix_AllocateChannels(first_channels);
  apply_listener();
  return s.output;
}

void close() {
  State& s = state();
  // Comes first, since halting voices needs their mixer channels.
  stop_all();
  if (s.output != Output::none) {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  Mix_Quit();
  s.output = Output::none;
  s.opened = false;
}

Output output() { return state().output; }

void set_listener_volume(float volume) {
  state().volume = std::clamp(volume, 0.0f, 1.0f);
  apply_listener();
}

float listener_volume() { return state().volume; }

void set_listener_muted(bool muted) {
  state().muted = muted;
  apply_listener();
}

bool listener_muted() { return state().muted; }

}  // namespace zub::audio
