/*
 * Converts between UTF-8 bytes and code points. The counting and cutting functions go through
 * decode, so a malformed byte counts as one character, and prefix and drop_last write it back as
 * U+FFFD.
 */
#include "platform/ui/utf8.h"

namespace zub::utf8 {

std::vector<char32_t> decode(std::string_view s) {
  std::vector<char32_t> out;
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    // The high bits of the first byte tell how many continuation bytes follow: 0xE2 >> 4 is 14, so
    // two. A stray continuation byte such as 0x80 fits no pattern and gives -1.
    const int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    if (extra < 0 || i + static_cast<std::size_t>(extra) >= s.size()) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    // The mask keeps the payload bits of the first byte: with two bytes to follow it is 0x0F, and
    // 0xE2 leaves 2.
    char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      const auto cc = static_cast<unsigned char>(s[i + k]);
      if ((cc >> 6) != 2) ok = false;
      cp = (cp << 6) | (cc & 0x3F);
    }
    out.push_back(ok ? cp : 0xFFFD);
    // A broken sequence gives up just its first byte, so the bytes 0xC3 0x41 read as U+FFFD and
    // then "A".
    i += ok ? static_cast<std::size_t>(extra) + 1 : 1;
  }
  return out;
}

std::string encode(const std::vector<char32_t>& cps) {
  std::string out;
  for (char32_t cp : cps) {
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (cp >> 18));
      out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }
  return out;
}

std::size_t length(std::string_view text) { return decode(text).size(); }

std::string prefix(std::string_view text, std::size_t n) {
  auto cps = decode(text);
  // A bare resize would pad a shorter text with zero code points.
  if (cps.size() > n) cps.resize(n);
  return encode(cps);
}

std::string drop_last(std::string_view text) {
  auto cps = decode(text);
  if (!cps.empty()) cps.pop_back();
  return encode(cps);
}

}  // namespace zub::utf8
