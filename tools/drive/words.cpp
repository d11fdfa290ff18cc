/*
 * Scans the line once, gathering characters in one word buffer that a blank or the end of the line
 * closes. Quoted and escaped parts append to that same buffer, which is how adjoining parts join
 * into one word.
 */
#include "drive/words.h"

#include <stdexcept>
#include <utility>

namespace zub::drive {
namespace {

bool blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

}  // namespace

std::vector<std::string> split_words(std::string_view line) {
  std::vector<std::string> words;
  std::string word;
  bool in_word = false;  // a word has begun, even if it is still empty ('')
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (blank(c)) {
      if (in_word) words.push_back(std::exchange(word, {}));
      in_word = false;
    } else if (c == '#' && !in_word) {
      // A # inside a word falls through to the plain case, so a#b stays one word.
      break;
    } else if (c == '\'') {
      const std::size_t end = line.find('\'', i + 1);
      if (end == std::string_view::npos) throw std::invalid_argument("unterminated single quote");
      word.append(line.substr(i + 1, end - i - 1));
      in_word = true;
      i = end;
    } else if (c == '"') {
      std::size_t j = i + 1;
      for (; j < line.size() && line[j] != '"'; ++j) {
        // Before any other character the backslash is kept, so "a\n" gives a, a backslash and n.
        if (line[j] == '\\' && j + 1 < line.size() && (line[j + 1] == '"' || line[j + 1] == '\\')) ++j;
        word.push_back(line[j]);
      }
      if (j == line.size()) throw std::invalid_argument("unterminated double quote");
      in_word = true;
      i = j;
    } else if (c == '\\') {
      if (i + 1 == line.size()) throw std::invalid_argument("the line ends in a backslash");
      word.push_back(line[++i]);
      in_word = true;
    } else {
      word.push_back(c);
      in_word = true;
    }
  }
  if (in_word) words.push_back(std::move(word));
  return words;
}

}  // namespace zub::drive
