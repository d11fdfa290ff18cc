#pragma once
// MD5 digests, to compare a download with the one the server names.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace zub {

// 32 lower-case hexadecimal digits.
std::string md5_hex(std::span<const std::uint8_t> bytes);
// The digest of a file's contents, read in pieces; none when it cannot be read.
std::optional<std::string> md5_file(const std::filesystem::path& file);

}  // namespace zub
