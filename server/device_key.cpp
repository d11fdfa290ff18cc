/*
 * Turns a device id into a 16-byte unkeyed digest, the same for the same id, and a key into short
 * printable text.
 */
#include "device_key.h"

#include <sodium.h>

#include <array>

namespace zub::server {

std::string device_key(std::string_view device_id) {
  std::array<unsigned char, 16> digest{};
  crypto_generichash(digest.data(), digest.size(), reinterpret_cast<const unsigned char*>(device_id.data()),
                     device_id.size(), nullptr, 0);
  return std::string(reinterpret_cast<const char*>(digest.data()), digest.size());
}

std::string short_hash(std::string_view key) {
  static constexpr char digits[] = "0123456789abcdef";
  std::string out;
  // Bytes 0x0a and 0xf3 give "0af3"; a key under four bytes gives fewer digits.
  for (std::size_t i = 0; i < 4 && i < key.size(); ++i) {
    const auto byte = static_cast<unsigned char>(key[i]);
    out += digits[byte >> 4];
    out += digits[byte & 15];
  }
  return out;
}

}  // namespace zub::server
