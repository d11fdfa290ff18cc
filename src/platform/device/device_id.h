#pragma once
// The device id: 32 random hexadecimal digits, made once and kept in the data folder's "device-id"
// file, outside the stores, so that clearing the stores does not change it. The server keys backups by it.
#include <filesystem>
#include <string>

namespace zub {

// The folder's id, made when the folder has none (or an unreadable one). When the file cannot be
// written the id holds for this run only, and the log says so.
std::string load_or_make_device_id(const std::filesystem::path& data_folder);
// The id of the running game's data folder, read once.
const std::string& device_id();

}  // namespace zub
