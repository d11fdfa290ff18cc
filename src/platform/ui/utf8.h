#pragma once
// UTF-8 as the screens need it: texts are counted and cut by characters, never by bytes.
#include <string>
#include <string_view>
#include <vector>

namespace zub::utf8 {

// The code points of a text; a broken sequence reads as U+FFFD.
std::vector<char32_t> decode(std::string_view text);
std::string encode(const std::vector<char32_t>& code_points);
std::size_t length(std::string_view text);
// The first n characters.
std::string prefix(std::string_view text, std::size_t n);
// The text less its last character.
std::string drop_last(std::string_view text);

}  // namespace zub::utf8
