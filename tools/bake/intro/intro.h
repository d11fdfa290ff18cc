#pragma once
// The packaged intro: the game's logo landing on a dark arena light with a low hit, drawn frame by
// frame and encoded as "Intro.mp4" at the asset root, where the start-up scene finds it.
#include <filesystem>

namespace zub::bake {

// Writes out/Intro.mp4 from content/logo/zub.svg; a failure of the encoder stops the bake.
void bake_intro(const std::filesystem::path& content, const std::filesystem::path& out);

}  // namespace zub::bake
