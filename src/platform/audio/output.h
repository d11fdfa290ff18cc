#pragma once
// The sound output: SDL_mixer on the system's sound device or, where there is none, on a silent one,
// so that every call works the same and a machine without sound still runs the game.
namespace zub::audio {

enum class Output {
  none,    // not opened, or no mixer at all: clips cannot be decoded and have no length
  silent,  // a mixer that plays into nothing, in real time
  device,  // the sound device
};

// Opens the mixer; every use of sound opens it with the sound device on first need. A caller that
// wants no sound (the driver, tests) opens it first with use_device false.
Output open(bool use_device = true);
// Stops every sound and closes the mixer; clips already decoded stay usable when it opens again.
void close();
Output output();

// The listener hears every sound at this volume, from 0 (nothing) to 1 (as recorded). Muting keeps
// the volume for when it is unmuted.
void set_listener_volume(float volume);
float listener_volume();
void set_listener_muted(bool muted);
bool listener_muted();

}  // namespace zub::audio
