#pragma once
// Small pictures drawn at each screen-density level, one folder a level.
#include <filesystem>

namespace zub::bake {

void bake_scaled_pictures(const std::filesystem::path& content, const std::filesystem::path& out);

}  // namespace zub::bake
