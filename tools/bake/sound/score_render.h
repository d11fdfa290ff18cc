#pragma once
// Plays a score through the FluidSynth synthesiser and a General MIDI sound font into a stereo wave.
#include <filesystem>

#include "score.h"
#include "wave.h"

namespace zub::bake::sound {

// The packaged MuseScore General sound font, looked for under the system's data folders
// (XDG_DATA_DIRS); throws std::runtime_error when it is not installed.
std::filesystem::path find_sound_font();

// A loop comes out exactly its bars long with its tail folded round to its start; another piece
// keeps its tail and fades out at the end of it. Throws std::runtime_error when the font fails.
Wave render_score(const Score& score, const std::filesystem::path& sound_font);

}  // namespace zub::bake::sound
