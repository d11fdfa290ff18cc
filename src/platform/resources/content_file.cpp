/*
 * Turns YAML text into a tree of Nodes that no longer depends on the YAML library. read loads a
 * file and passes its text to parse, where Builder copies the document node by node. The accessors
 * check a node's kind when it is used, and their failures go through fail, which puts the node's
 * place in front of the message.
 */
#include "platform/resources/content_file.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <charconv>
#include <fstream>
#include <sstream>

namespace zub::content {

// Node names this struct as its friend. Inside an unnamed namespace it would be a different type
// and could not fill the private fields.
struct Builder {
  // One string shared by all nodes of a document, so each can name its file without a copy.
  std::shared_ptr<const std::string> file;

  Node build(const YAML::Node& yaml) const {
    Node node;
    node.file_ = file;
    // YAML marks count lines from 0.
    node.line_ = yaml.Mark().line + 1;
    switch (yaml.Type()) {
      case YAML::NodeType::Scalar:
        node.kind_ = Node::Kind::scalar;
        node.text_ = yaml.Scalar();
        break;
      case YAML::NodeType::Sequence:
        node.kind_ = Node::Kind::list;
        for (const auto& item : yaml) node.items_.push_back(build(item));
        break;
      case YAML::NodeType::Map:
        node.kind_ = Node::Kind::map;
        for (const auto& entry : yaml) node.entries_.emplace_back(build(entry.first), build(entry.second));
        break;
      default:
        node.kind_ = Node::Kind::null;
    }
    return node;
  }
};

std::string Node::where() const { return fmt::format("{}:{}", file_ ? *file_ : "?", line_); }

void Node::fail(std::string_view message) const { throw Error(fmt::format("{}: {}", where(), message)); }

const std::string& Node::text() const {
  if (kind_ != Kind::scalar) fail("expected a single value");
  return text_;
}

int Node::as_int() const {
  const std::string& t = text();
  int value = 0;
  auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
  // from_chars stops at the first character it cannot use, so the end is compared too: "12px"
  // yields 12 but fails here, as do "12.5" and "+12".
  if (ec != std::errc() || end != t.data() + t.size()) fail(fmt::format("\"{}\" is not a whole number", t));
  return value;
}

float Node::as_float() const {
  const std::string& t = text();
  float value = 0;
  auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
  if (ec != std::errc() || end != t.data() + t.size()) fail(fmt::format("\"{}\" is not a number", t));
  return value;
}

bool Node::as_bool() const {
  const std::string& t = text();
  // The match is exact, so "True" or "on" fails.
  if (t == "true" || t == "yes") return true;
  if (t == "false" || t == "no") return false;
  fail(fmt::format("\"{}\" is not true or false", t));
}

const std::vector<Node>& Node::items() const {
  static const std::vector<Node> none;
  // A key written with nothing after it reads as null, and a loader can treat it as an empty list.
  // entries() makes no such exception, so find() on a null node throws.
  if (kind_ == Kind::null) return none;
  if (kind_ != Kind::list) fail("expected a list");
  return items_;
}

const std::vector<std::pair<Node, Node>>& Node::entries() const {
  if (kind_ != Kind::map) fail("expected keys and values");
  return entries_;
}

const Node* Node::find(std::string_view key) const {
  // The first match wins. The pointer leads into this node's own entries and is valid only as long
  // as they are.
  for (const auto& [k, v] : entries())
    if (k.kind_ == Kind::scalar && k.text_ == key) return &v;
  return nullptr;
}

Node parse(std::string_view text, const std::string& file) {
  Builder builder{std::make_shared<const std::string>(file)};
  try {
    return builder.build(YAML::Load(std::string(text)));
  } catch (const YAML::Exception& e) {
    // Only the library's exceptions are turned into Error here; the mark gives the line where
    // parsing stopped.
    throw Error(fmt::format("{}:{}: {}", file, e.mark.line + 1, e.msg));
  }
}

Node read(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw Error(fmt::format("{}: cannot be read", file.string()));
  std::ostringstream text;
  text << in.rdbuf();
  return parse(text.str(), file.string());
}

}  // namespace zub::content
