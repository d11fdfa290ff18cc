#pragma once
// The bake of every sound and piece of music: content/sounds and content/music in, Sounds/ and
// Music/ of the asset folder out, as Ogg Vorbis with an index.txt in each folder in content order.
// A sound with variants is a folder of takes named 1, 2, ...; the game picks among them.
#include <cstdint>
#include <filesystem>
#include <vector>

#include "checks.h"

namespace zub::bake::sound {

struct BakeReport {
  std::vector<Measurement> files;  // every file written, in content order
  std::uintmax_t bytes = 0;        // their total size
};

// content is the content folder, out the asset folder. Stops (throws) on a content mistake
// (zub::content::Error, with file and line), a failed tool, or a file that breaks a check.
BakeReport bake_sounds(const std::filesystem::path& content, const std::filesystem::path& out);

}  // namespace zub::bake::sound
