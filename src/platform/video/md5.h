#pragma once
// MD5 digests, to compare a download with the one the server names.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zub {

// The digest of the text's bytes (UTF-8 as it stands), as 32 lower-case hexadecimal digits.
std::string Md5Sum(std::string_view strToEncrypt);
// The digest of a file's contents, read in pieces; none when it cannot be read.
std::optional<std::string> md5_file(const std::filesystem::path& file);

}  // namespace zub
