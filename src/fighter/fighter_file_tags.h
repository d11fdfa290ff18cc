#pragma once
// Typed access to one fighter file's tags for the reader and the writer.
#include <optional>
#include <string>
#include <string_view>

#include "platform/storage/stores.h"

namespace zub {

// A tag that a reader needs is missing or holds another type.
struct DamagedTag {
  std::string tag;
  std::string problem;
};

class FighterFileTags {
 public:
  FighterFileTags(SaveStore& store, std::string_view file) : store_(store), file_(file) {}

  // Required tags: throw DamagedTag when missing or mistyped. Numbers convert between int and float.
  std::string text(std::string_view tag) const;
  int whole(std::string_view tag) const;
  float number(std::string_view tag) const;
  bool flag(std::string_view tag) const;
  // Optional tags: none when missing; a present tag of another type is still damage.
  std::optional<std::string> text_if(std::string_view tag) const;
  std::optional<int> whole_if(std::string_view tag) const;
  std::optional<float> number_if(std::string_view tag) const;

  void save(std::string_view tag, StoredValue value) { store_.set(path(tag), std::move(value)); }

 private:
  std::string path(std::string_view tag) const;
  template <class T>
  std::optional<T> typed(std::string_view tag) const;
  SaveStore& store_;
  std::string file_;
};

}  // namespace zub
