#pragma once
// A line-up of roster fighters, dressed as the menus dress them and idling in their selection animation.
#include <filesystem>
#include <string>
#include <vector>

namespace zub::sheet {

// Writes the picture to `out`; false, with a message, when a fighter or the body is missing.
bool draw_lineup(const std::vector<std::string>& fighters, const std::filesystem::path& content,
                 const std::filesystem::path& out);

}  // namespace zub::sheet
