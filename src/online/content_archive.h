#pragma once
// Unpacking the downloaded content archive into the data folder. Nothing is written unless every
// entry is acceptable and the whole fits the size limit, so a hostile or broken archive leaves the
// folder as it was.
#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/net/zip_archive.h"

namespace zub {

// Why an entry must not be unpacked into the data folder: a link, a path that leaves the folder, or
// one that lands on the game's own stores, keys, settings, device id or log. Empty when it may.
std::string refused_content_entry(const net::ZipEntry& entry);

// Unpacks every entry of the archive file under folder; returns the error, empty on success.
std::string unpack_content_archive(const std::filesystem::path& archive, const std::filesystem::path& folder,
                                   std::uint64_t max_unpacked_bytes);

}  // namespace zub
