/*
 * Keeps preferences in one layered table that serves both reads and writes. Setters and removals
 * leave pending changes there, which reads see at once, until the owner of the store writes and
 * settles them through table().
 */
#pragma once
// A preference store over a cached table; the database (or nothing) writes its changes at commit.
#include <string>

#include "platform/storage/layered_table.h"
#include "platform/storage/stores.h"

namespace zub {

class CachedPreferences : public PreferenceStore {
 public:
  bool has(std::string_view key) const override { return table_.find(key) != nullptr; }
  int get_int(std::string_view key, int fallback = 0) const override;
  float get_float(std::string_view key, float fallback = 0) const override;
  std::string get_string(std::string_view key, std::string_view fallback = "") const override;
  void set_int(std::string_view key, int value) override { table_.set(std::string(key), value); }
  void set_float(std::string_view key, float value) override { table_.set(std::string(key), value); }
  void set_string(std::string_view key, std::string_view value) override {
    table_.set(std::string(key), std::string(value));
  }
  void remove(std::string_view key) override { table_.remove(std::string(key)); }
  void clear() override;
  std::optional<StoredValue> get(std::string_view key) const override;
  std::vector<std::string> keys() const override;

  // CachedStores::commit collects the pending changes here and calls settle() after the write.
  // Settling without writing would leave the changes in memory only.
  LayeredTable<std::string>& table() { return table_; }

 private:
  LayeredTable<std::string> table_;
};

}  // namespace zub
