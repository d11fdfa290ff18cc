#pragma once
// The tagged save files over a cached table of (file, tag) rows.
#include <compare>
#include <string>

#include "platform/storage/layered_table.h"
#include "platform/storage/stores.h"

namespace zub {

struct SaveKey {
  std::string file;  // "File.txt"
  std::string tag;
  auto operator<=>(const SaveKey&) const = default;
};

// "File.txt?tag=Tag" names one tag; a path without "?tag=" names the whole file (no tag).
struct SavePath {
  std::string file;
  std::optional<std::string> tag;
};
SavePath parse_save_path(std::string_view path);

class CachedSaves : public SaveStore {
 public:
  bool exists(std::string_view path) const override;
  std::optional<StoredValue> get(std::string_view path) const override;
  void set(std::string_view path, StoredValue value) override;
  void remove(std::string_view path) override;
  void remove_all() override;
  std::vector<std::string> tags(std::string_view file) const override;
  std::vector<std::string> files() const override;

  LayeredTable<SaveKey>& table() { return table_; }

 private:
  std::vector<SaveKey> keys_of(const std::string& file) const;

  LayeredTable<SaveKey> table_;
};

}  // namespace zub
