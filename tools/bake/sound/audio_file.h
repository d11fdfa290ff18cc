#pragma once
// Reading and writing sound files. The bake writes Ogg Vorbis, which the game's mixer plays and which
// keeps the whole set of sounds and music to a few megabytes.
#include <filesystem>

#include "wave.h"

namespace zub::bake::sound {

// quality: 0 (smallest) to 1 (best). Throws std::runtime_error when the file cannot be written.
void write_ogg(const std::filesystem::path& file, const Wave& wave, float quality);
// Any format that libsndfile reads (WAV, Ogg). Throws std::runtime_error when it cannot be read.
Wave read_sound(const std::filesystem::path& file);

}  // namespace zub::bake::sound
