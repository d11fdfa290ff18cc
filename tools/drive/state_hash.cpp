/*
 * Folds the bytes of each added value into one running 64-bit FNV-1a state, so the result depends
 * on the order of the adds as well as on the values.
 */
#include "drive/state_hash.h"

#include <fmt/format.h>
#include <bit>

namespace zub::drive {

void StateHash::add_bytes(const void* data, std::size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  for (std::size_t i = 0; i < size; ++i) {
    value_ ^= bytes[i];
    value_ *= 0x100000001b3ull;  // FNV-1a prime
  }
}

void StateHash::add(std::string_view text) {
  add(static_cast<std::int64_t>(text.size()));
  add_bytes(text.data(), text.size());
}

void StateHash::add(std::int64_t value) { add_bytes(&value, sizeof value); }

// Hashes the bits, not the number: 0.0 and -0.0 compare equal yet change the hash differently.
void StateHash::add(double value) {
  const auto bits = std::bit_cast<std::uint64_t>(value);
  add_bytes(&bits, sizeof bits);
}

std::string StateHash::hex() const { return fmt::format("{:016x}", value_); }

}  // namespace zub::drive
