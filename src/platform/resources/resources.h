#pragma once
// Resources: the baked assets under the asset folder, addressed by path without extension, as the
// game names them ("RealFlags/XX", "PrefabMeshes/Base", "Sounds/Bell"). A folder lists its entries in
// the order of its content file (the bake writes "index.txt" in each folder).
//
// Each platform system loads its own kind of asset (textures in render/, clips in animation/, sounds
// in audio/) through find(); what was asked for and not found is counted for the driver.
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zub::resources {

// Where the baked assets are; set once at start.
void set_root(const std::filesystem::path& root);
const std::filesystem::path& root();

// The file of an asset with one of the given extensions (".png", ".glb", ...), or none. A miss is
// recorded unless quiet; an empty name is never a miss.
std::optional<std::filesystem::path> find(std::string_view name, std::span<const std::string_view> extensions,
                                          bool quiet = false);
// The entries of a folder, without extensions, in content order.
std::vector<std::string> list(std::string_view folder);
// Reads a whole asset file; empty when missing.
std::string read_text(const std::filesystem::path& file);

// Assets asked for and not found since start, for the driver's stats.
const std::vector<std::string>& missing();
void record_missing(std::string_view name);

}  // namespace zub::resources
