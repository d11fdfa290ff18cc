/*
 * Joins fixed relative names to data_folder() on each call, without checking that anything exists
 * there.
 */
#include "online/startup_files.h"

#include "platform/device/data_folder.h"

namespace zub::startup {

std::filesystem::path downloaded_intro() { return data_folder() / "Movies" / "Intro.mp4"; }

std::filesystem::path archive_file() { return data_folder() / kArchiveAddress; }

}  // namespace zub::startup
