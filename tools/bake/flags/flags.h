#pragma once
// The flags: every country of content/countries/countries.yaml as "RealFlags/" + its code, taken from the
// packaged flag pictures, and again as "Flags/" + its catalogue name for the fighters' CountryName.
// "XX", an undetermined country, gets a neutral flag of the game's own; an alias such as "UK" shares the
// flag of its country.
#include <filesystem>

namespace zub::bake {

// Writes out/RealFlags and out/Flags with their index files. A country whose flag the package lacks and
// that names no `flag` of another code stops the bake with the file and the line.
void bake_flags(const std::filesystem::path& content, const std::filesystem::path& flag_pictures,
                const std::filesystem::path& out);

}  // namespace zub::bake
