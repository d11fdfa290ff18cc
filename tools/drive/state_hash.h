#pragma once
// The hash of the game's state that `stats` answers: the same seed and input give the same hash, so a
// difference shows that a run went another way.
#include <cstdint>
#include <string>
#include <string_view>

namespace zub::drive {

class StateHash {
 public:
  // Each value is taken with its length or exact bits, so ("ab", "c") and ("a", "bc") differ.
  void add(std::string_view text);
  void add(std::int64_t value);
  void add(double value);
  std::uint64_t value() const { return value_; }
  std::string hex() const;  // 16 hexadecimal digits

 private:
  void add_bytes(const void* data, std::size_t size);
  std::uint64_t value_ = 0xcbf29ce484222325ull;  // FNV-1a offset basis
};

}  // namespace zub::drive
