#pragma once
// Where the start-up downloads come from (under the content server's base address) and where they
// are kept in the data folder.
#include <filesystem>
#include <string_view>

namespace zub::startup {

inline constexpr std::string_view kIntroAddress = "Intro/Intro.mp4";  // after the content base
inline constexpr std::string_view kArchiveAddress = "ZubFiles.zip";   // after the content base
// The downloaded intro plays before the packaged one and cannot be skipped, so it is kept short.
inline constexpr float kIntroLimitSeconds = 3;
inline constexpr std::uint64_t kIntroMaxBytes = 32ull << 20;
inline constexpr std::uint64_t kArchiveMaxBytes = 128ull << 20;
// What the archive may unpack in all.
inline constexpr std::uint64_t kArchiveMaxUnpacked = 512ull << 20;

// The data folder's "Movies/Intro.mp4".
std::filesystem::path downloaded_intro();
// The data folder's copy of the archive while it is unpacked.
std::filesystem::path archive_file();

}  // namespace zub::startup
