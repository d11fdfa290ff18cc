#pragma once
// The venues' bake: content/venues in, Venues/*.glb and ArenaTextures/*.png out.
#include <filesystem>

namespace zub::bake {

void bake_venues(const std::filesystem::path& content, const std::filesystem::path& out);

}  // namespace zub::bake
