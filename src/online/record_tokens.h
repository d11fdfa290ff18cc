#pragma once
// The token texts that travel to the game's server: each token is followed by one "/", and nothing is
// escaped. Writers keep a value from shifting the record: "/" becomes "-", and a text that would read
// as the start of a fighter record is altered. Readers trust nothing: a number that does not parse, or
// is not finite, reads as 0.
#include <string>
#include <string_view>
#include <vector>

namespace zub::record {

inline constexpr std::string_view kFighterMarker = "_FIGHTER";

// A text value made safe to be one token.
std::string safe_text(std::string_view value);

class TokenWriter {
 public:
  void text(std::string_view value);     // made safe first
  void marker(std::string_view marker);  // written as it stands
  void integer(long long value);
  // The shortest decimal form that reads back to the same float; a point, never the locale's comma.
  void number(float value);
  void boolean(bool value);
  const std::string& str() const { return out_; }
  std::string take() { return std::move(out_); }

 private:
  std::string out_;
};

// The tokens of a text; what follows the last "/" is not used.
std::vector<std::string_view> split(std::string_view text);

int read_int(std::string_view token);
float read_float(std::string_view token);
bool read_bool(std::string_view token);

}  // namespace zub::record
