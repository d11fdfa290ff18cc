#pragma once
// Splits a script line into words as a shell would, so that a text with blanks is one quoted word.
#include <string>
#include <string_view>
#include <vector>

namespace zub::drive {

// Blanks (spaces, tabs, a carriage return) separate words. 'Single quotes' keep everything up to the
// next single quote; "double quotes" keep everything but \" and \\, which stand for " and \; outside
// quotes a backslash keeps the next character. An unquoted # at the start of a word begins a comment.
// Quoting may join parts into one word (a'b c'd is "ab cd"), and '' is an empty word.
// Throws std::invalid_argument on an unterminated quote or a line that ends in a backslash.
std::vector<std::string> split_words(std::string_view line);

}  // namespace zub::drive
