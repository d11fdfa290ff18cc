#pragma once
// The reward flipbooks: a fighter's celebration over a gold burst, frame by frame.
#include <filesystem>

namespace zub::bake::pictures {

// Reads content/pictures/flipbooks.yaml and writes "Flipbooks/NAME/Seq0.png" ... under `out`, drawn with
// the bodies and clips baked there.
void bake_flipbooks(const std::filesystem::path& content, const std::filesystem::path& out);

}  // namespace zub::bake::pictures
