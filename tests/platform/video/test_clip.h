#pragma once
// Short videos made at test time with the same libraries that play them.
#include <filesystem>

namespace zub::testing {

// An MP4 of MPEG-4 pictures (64 x 48, 25 a second): a white band along the top over grey that
// brightens frame by frame; with a stereo AAC tone of the same length when with_sound is set.
void write_test_clip(const std::filesystem::path& file, double seconds, bool with_sound);

}  // namespace zub::testing
