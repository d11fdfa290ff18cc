// Script lines split into words as a shell would split them.
#include <gtest/gtest.h>

#include "drive/words.h"

namespace zub::drive {
namespace {

TEST(SplitWords, QuotesAndEscapesMakeOneWord) {
  struct Case {
    const char* line;
    std::vector<std::string> words;
  };
  // A carriage return counts as white space. Double quotes unescape a quote and a backslash but
  // leave \n as two characters, while single quotes keep every backslash. Quoted and bare pieces
  // that touch join into one word, empty quotes still make a word, and # opens a comment just at
  // the start of a word.
  const Case cases[] = {
      {"", {}},
      {"  \t ", {}},
      {"wait 1.5\r", {"wait", "1.5"}},
      {"until  text\tROUND  3", {"until", "text", "ROUND", "3"}},
      {"until text 'ROUND 1' 3", {"until", "text", "ROUND 1", "3"}},
      {R"(type "say \"hi\" \\ \n")", {"type", R"(say "hi" \ \n)"}},
      {R"(type 'a\b' "it's")", {"type", R"(a\b)", "it's"}},
      {R"(type a\ b\'c)", {"type", "a b'c"}},
      {"type a'b c'd", {"type", "ab cd"}},
      {"set plain Name string ''", {"set", "plain", "Name", "string", ""}},
      {"set plain Name string \"\"", {"set", "plain", "Name", "string", ""}},
      {"# a comment", {}},
      {"wait 1 # then look", {"wait", "1"}},
      {"type a#b '#c'", {"type", "a#b", "#c"}},
  };
  for (const Case& c : cases) EXPECT_EQ(split_words(c.line), c.words) << c.line;
}

TEST(SplitWords, RefusesAnUnfinishedLine) {
  // In the third line the escaped quote does not close the string, and in the fourth the last
  // backslash has nothing left to escape.
  for (const char* line : {"type 'open", "type \"open", "type \"open\\\"", "type end\\"})
    EXPECT_THROW(split_words(line), std::invalid_argument) << line;
}

}  // namespace
}  // namespace zub::drive
