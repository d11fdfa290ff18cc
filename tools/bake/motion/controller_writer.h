#pragma once
// Controllers written as YAML in the animator's own layout (see the platform's controller format), turned
// into its JSON. Every clip that a state names must be one of the baked clips.
#include <filesystem>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

namespace zub::bake {

// clips: the asset names of the baked clips ("Clips/LeftJab"). Throws ContentError naming file and line.
nlohmann::json controller_json(const std::filesystem::path& file, const std::set<std::string>& clips);

}  // namespace zub::bake
