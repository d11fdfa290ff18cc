#pragma once
// Small checked readers over content nodes shared by the sound list and the scores.
#include <initializer_list>
#include <string_view>

#include "platform/resources/content_file.h"

namespace zub::bake::sound {

// Fails on any key of a map not in the list, so that a misspelt key is an error and not a default.
void only_keys(const content::Node& map, std::initializer_list<std::string_view> keys);
// A number in [low, high], or fallback when the key is absent.
float number(const content::Node& map, std::string_view key, float fallback, float low, float high);
// A whole number in [low, high], or fallback when the key is absent.
int whole(const content::Node& map, std::string_view key, int fallback, int low, int high);
// A name made of letters, digits and underscores, or a failure at its line.
const std::string& asset_name(const content::Node& node);

}  // namespace zub::bake::sound

#include <filesystem>
#include <string>
#include <vector>

namespace zub::bake::sound {

// The names in folder/index.txt, one a line, in order; each must have its file NAME + extension
// there, every such file must be listed, and none twice. Failures name index.txt and the line.
std::vector<std::string> read_index(const std::filesystem::path& folder, std::string_view extension);

}  // namespace zub::bake::sound
