/*
 * Hashes through one libavutil context per digest: a text goes in whole, a file in pieces of 64
 * KiB.
 */
#include "platform/video/md5.h"

extern "C" {
#include <libavutil/md5.h>
#include <libavutil/mem.h>
}

#include <fmt/format.h>

#include <array>
#include <fstream>

namespace zub {
namespace {

// Owns the context; a copy would free it a second time.
struct Md5 {
  Md5() : context(av_md5_alloc()) { av_md5_init(context); }
  ~Md5() { av_free(context); }
  Md5(const Md5&) = delete;
  Md5& operator=(const Md5&) = delete;
  void add(const std::uint8_t* data, std::size_t size) { av_md5_update(context, data, size); }
  // Closes the digest, so it is called once, after the last add.
  std::string hex() {
    std::array<std::uint8_t, 16> digest{};
    av_md5_final(context, digest.data());
    std::string out;
    for (std::uint8_t b : digest) out += fmt::format("{:02x}", b);
    return out;
  }
  AVMD5* context;
};

}  // namespace

std::string Md5Sum(std::string_view strToEncrypt) {
  Md5 md5;
  md5.add(reinterpret_cast<const std::uint8_t*>(strToEncrypt.data()), strToEncrypt.size());
  return md5.hex();
}

std::optional<std::string> md5_file(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  Md5 md5;
  std::array<char, 64 * 1024> buffer;
  while (in) {
    in.read(buffer.data(), buffer.size());
    // The last piece is usually short, so gcount, not the buffer's size, says how much to hash.
    md5.add(reinterpret_cast<const std::uint8_t*>(buffer.data()), static_cast<std::size_t>(in.gcount()));
  }
  // Reaching the end sets eof and fail but not bad, which marks a real read error.
  if (in.bad()) return std::nullopt;
  return md5.hex();
}

}  // namespace zub
