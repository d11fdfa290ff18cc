#pragma once
// In-memory stores for the fighter tests, installed as the running game's stores for one test.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "platform/storage/stores.h"

namespace zub::testing {

class MemoryPreferences : public PreferenceStore {
 public:
  bool has(std::string_view key) const override { return values_.count(std::string(key)) > 0; }
  int get_int(std::string_view key, int fallback) const override;
  float get_float(std::string_view key, float fallback) const override;
  std::string get_string(std::string_view key, std::string_view fallback) const override;
  void set_int(std::string_view key, int value) override { values_[std::string(key)] = value; }
  void set_float(std::string_view key, float value) override { values_[std::string(key)] = value; }
  void set_string(std::string_view key, std::string_view value) override {
    values_[std::string(key)] = std::string(value);
  }
  void remove(std::string_view key) override { values_.erase(std::string(key)); }
  void clear() override { values_.clear(); }
  std::optional<StoredValue> get(std::string_view key) const override;
  std::vector<std::string> keys() const override;
  const std::map<std::string, StoredValue>& values() const { return values_; }

 private:
  std::map<std::string, StoredValue> values_;
};

class MemorySaves : public SaveStore {
 public:
  bool exists(std::string_view path) const override;
  std::optional<StoredValue> get(std::string_view path) const override;
  void set(std::string_view path, StoredValue value) override {
    values_[std::string(path)] = std::move(value);
  }
  void remove(std::string_view path) override;
  void remove_all() override { values_.clear(); }
  std::vector<std::string> tags(std::string_view file) const override;
  std::vector<std::string> files() const override;
  const std::map<std::string, StoredValue>& values() const { return values_; }

 private:
  std::map<std::string, StoredValue> values_;
};

class MemoryStores : public Stores {
 public:
  PreferenceStore& protected_prefs() override { return protected_; }
  PreferenceStore& plain_prefs() override { return plain_; }
  SaveStore& saves() override { return saves_; }
  void commit() override {}
  bool last_write_failed() const override { return false; }

  MemoryPreferences protected_;
  MemoryPreferences plain_;
  MemorySaves saves_;
};

// A test with fresh, empty stores installed.
class WithStores : public ::testing::Test {
 protected:
  void SetUp() override { set_stores(&stores_); }
  void TearDown() override { set_stores(nullptr); }
  MemoryStores stores_;
};

}  // namespace zub::testing
