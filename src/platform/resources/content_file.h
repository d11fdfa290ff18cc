#pragma once
// Content files: the YAML documents that a designer edits (templates, catalogues, tuning), read into a
// small tree that remembers where each value stands, so that a loader reports "file:line: what".
// The game's folders read content through this and never include the YAML library themselves.
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zub::content {

// The one error of content loading; what() is "file:line: message".
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Node {
 public:
  enum class Kind { null, scalar, list, map };

  Kind kind() const { return kind_; }
  int line() const { return line_; }  // from 1
  const std::string& file() const { return *file_; }
  // "file:line", the prefix of every message about this node.
  std::string where() const;
  // Throws Error with this node's place in front of the message.
  [[noreturn]] void fail(std::string_view message) const;

  // A scalar's text; fails on another kind.
  const std::string& text() const;
  int as_int() const;
  float as_float() const;
  bool as_bool() const;  // true/false, yes/no
  // A list's items; fails on another kind (null reads as an empty list).
  const std::vector<Node>& items() const;
  // A map's entries in file order, each with its key node; fails on another kind.
  const std::vector<std::pair<Node, Node>>& entries() const;
  // The value of a map's key, or none.
  const Node* find(std::string_view key) const;

 private:
  friend struct Builder;
  Kind kind_ = Kind::null;
  int line_ = 0;
  std::shared_ptr<const std::string> file_;
  std::string text_;
  std::vector<Node> items_;
  std::vector<std::pair<Node, Node>> entries_;
};

// Parses a document; file names it in messages. Throws Error on a syntax error.
Node parse(std::string_view text, const std::string& file);
// Reads and parses a file; a missing file is an Error.
Node read(const std::filesystem::path& file);

}  // namespace zub::content
