#pragma once
// The data folder: where the stores, settings, device id, downloads and log of this installation live.
// It is the XDG data folder of the user (its "zub" folder) unless the program is given another.
#include <filesystem>
#include <string>

namespace zub {

// $XDG_DATA_HOME/zub when that is an absolute path, else ~/.local/share/zub.
std::filesystem::path default_data_folder();
// Makes the folder (only the user may enter a new one); returns the error, empty on success.
std::string make_data_folder(const std::filesystem::path& folder);

// The running game's data folder (the default until set); the app's persistent data path.
const std::filesystem::path& data_folder();
void set_data_folder(std::filesystem::path folder);

}  // namespace zub
