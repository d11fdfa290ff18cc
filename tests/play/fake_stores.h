/*
 * Keeps preferences and saves in sorted maps in memory behind the store interfaces. FakeStores
 * hands out references to two separate preference stores and one save store, so the same key may
 * hold different values in each. A write is visible to the next read at once; commit() moves no
 * data and only raises a public counter that a test can compare.
 */
#pragma once
// Stores in memory that follow the stores' interface, for the driver's tests: writes count commits.
#include <map>
#include <string>

#include "platform/storage/stores.h"

namespace zub::testing {

class FakePreferences : public PreferenceStore {
 public:
  bool has(std::string_view key) const override { return values_.count(std::string(key)) > 0; }
  int get_int(std::string_view key, int fallback) const override { return read<int>(key, fallback); }
  float get_float(std::string_view key, float fallback) const override { return read<float>(key, fallback); }
  std::string get_string(std::string_view key, std::string_view fallback) const override {
    return read<std::string>(key, std::string(fallback));
  }
  void set_int(std::string_view key, int value) override { values_[std::string(key)] = value; }
  void set_float(std::string_view key, float value) override { values_[std::string(key)] = value; }
  void set_string(std::string_view key, std::string_view value) override {
    // Stored as an owned std::string, the type that read<std::string> looks for, so the value
    // outlives the caller's view.
    values_[std::string(key)] = std::string(value);
  }
  void remove(std::string_view key) override { values_.erase(std::string(key)); }
  void clear() override { values_.clear(); }
  // Unlike the typed getters, tells a missing key from a stored value: a missing one gives
  // nullopt, not a fallback.
  std::optional<StoredValue> get(std::string_view key) const override {
    auto it = values_.find(std::string(key));
    if (it == values_.end()) return std::nullopt;
    return it->second;
  }
  std::vector<std::string> keys() const override {
    std::vector<std::string> names;
    for (auto& [key, value] : values_) names.push_back(key);
    return names;
  }

 private:
  template <class T>
  T read(std::string_view key, T fallback) const {
    auto it = values_.find(std::string(key));
    // The stored type must match exactly: after set_int("a", 1), get_float("a", 2) gives 2, since
    // nothing is converted, although has("a") is true.
    const T* value = it == values_.end() ? nullptr : std::get_if<T>(&it->second);
    return value ? *value : fallback;
  }
  std::map<std::string, StoredValue> values_;
};

// Paths are "File.txt?tag=Tag"; files() answers the part before "?tag=".
class FakeSaves : public SaveStore {
 public:
  bool exists(std::string_view path) const override { return values_.count(std::string(path)) > 0; }
  std::optional<StoredValue> get(std::string_view path) const override {
    auto it = values_.find(std::string(path));
    if (it == values_.end()) return std::nullopt;
    return it->second;
  }
  void set(std::string_view path, StoredValue value) override {
    values_[std::string(path)] = std::move(value);
  }
  void remove(std::string_view path) override { values_.erase(std::string(path)); }
  void remove_all() override { values_.clear(); }
  std::vector<std::string> tags(std::string_view file) const override {
    std::vector<std::string> names;
    // Scans all paths and keeps the text after the marker: "A.txt?tag=X" yields "X" for the file
    // "A.txt". An unknown file gives an empty list.
    for (auto& [path, value] : values_)
      if (file_of(path) == file) names.push_back(path.substr(path.find(marker) + marker.size()));
    return names;
  }
  std::vector<std::string> files() const override {
    std::vector<std::string> names;
    // Comparing with the last name alone is enough to drop duplicates: the map is sorted, so paths
    // sharing one "File?tag=" prefix stand next to each other. An unordered container would break
    // this.
    for (auto& [path, value] : values_)
      if (names.empty() || names.back() != file_of(path)) names.push_back(file_of(path));
    return names;
  }

 private:
  static constexpr std::string_view marker = "?tag=";
  static std::string file_of(const std::string& path) { return path.substr(0, path.find(marker)); }
  std::map<std::string, StoredValue> values_;
};

class FakeStores : public Stores {
 public:
  // The references point at members, so they hold only while this object lives.
  PreferenceStore& protected_prefs() override { return protected_; }
  PreferenceStore& plain_prefs() override { return plain_; }
  SaveStore& saves() override { return saves_; }
  void commit() override { ++commits; }
  bool last_write_failed() const override { return false; }
  int commits = 0;

 private:
  FakePreferences protected_;
  FakePreferences plain_;
  FakeSaves saves_;
};

}  // namespace zub::testing
