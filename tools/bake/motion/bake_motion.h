#pragma once
// The fighters' motion: clips written as key poses in content/clips, checked and baked into the animator's
// JSON clips (Clips/NAME.json), and the controllers of content/animators (Controllers/NAME.json).
#include <filesystem>

#include "rig.h"

namespace zub::bake {

// Throws ContentError, naming the file and line, for a clip or controller that the bake refuses.
void bake_motion(const Rig& rig, const std::filesystem::path& content, const std::filesystem::path& out);

}  // namespace zub::bake
