#pragma once
// Spoken lines: the speech synthesiser (the flite program) reads the text, and the result is dressed
// as a voice through a hall's speakers: band-limited, a little driven, pitched and resampled.
#include <filesystem>

#include "sound_list.h"
#include "wave.h"

namespace zub::bake::sound {

// Mono at kRate, without reverb. scratch is a folder for the synthesiser's file. Throws
// std::runtime_error when the program fails.
Wave speak(const Speech& speech, const std::filesystem::path& scratch);

}  // namespace zub::bake::sound
