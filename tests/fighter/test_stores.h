/*
 * Gives each test its own set of stores, which the fixture owns while the game code reaches it
 * through the global pointer. SetUp installs the set and TearDown clears the pointer before the
 * fixture frees it.
 */
#pragma once
// A test with fresh in-memory stores installed as the running game's stores.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "platform/storage/stores.h"

namespace zub::testing {

using Values = std::map<std::string, StoredValue>;

class WithStores : public ::testing::Test {
 protected:
  void SetUp() override { reset(); }
  void TearDown() override { set_stores(nullptr); }
  // The assignment frees the previous set, so references taken earlier from prefs(), plain() or
  // save_files() are dead after a reset.
  void reset() {
    stores_ = memory_stores();
    set_stores(stores_.get());
  }
  PreferenceStore& prefs() const { return stores_->protected_prefs(); }
  PreferenceStore& plain() const { return stores_->plain_prefs(); }
  SaveStore& save_files() const { return stores_->saves(); }

  // Everything a store holds, to compare whole states.
  static Values contents(const PreferenceStore& store) {
    Values values;
    // The dereference relies on keys() naming only keys that get() can find.
    for (const auto& key : store.keys()) values[key] = *store.get(key);
    return values;
  }
  static Values contents(const SaveStore& store) {
    Values values;
    for (const auto& file : store.files())
      for (const auto& tag : store.tags(file)) {
        std::string path = file + "?tag=" + tag;
        values[path] = *store.get(path);
      }
    return values;
  }

  std::unique_ptr<Stores> stores_;
};

}  // namespace zub::testing
