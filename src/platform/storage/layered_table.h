#pragma once
// A table read through a cache: the committed rows, and this frame's changes on top of them. A change
// that brings a row back to its committed value is dropped, so an unchanged value writes nothing.
#include <map>
#include <optional>
#include <vector>

#include "platform/storage/stores.h"

namespace zub {

template <class Key>
class LayeredTable {
 public:
  // A pending change of one row; nullopt removes it.
  using Change = std::optional<StoredValue>;
  using Changes = std::map<Key, Change, std::less<>>;

  template <class K>
  const StoredValue* find(const K& key) const {
    if (auto c = changes_.find(key); c != changes_.end()) return c->second ? &*c->second : nullptr;
    auto row = committed_.find(key);
    return row == committed_.end() ? nullptr : &row->second;
  }

  void set(Key key, StoredValue value) { change(std::move(key), std::move(value)); }
  void remove(Key key) { change(std::move(key), std::nullopt); }

  // The keys from `first` on, in order, for as long as in_range(key) holds, this frame's changes included.
  template <class InRange>
  std::vector<Key> keys_from(const Key& first, InRange in_range) const {
    std::vector<Key> keys;
    auto row = committed_.lower_bound(first);
    auto c = changes_.lower_bound(first);
    for (;;) {
      bool rows_left = row != committed_.end() && in_range(row->first);
      bool changes_left = c != changes_.end() && in_range(c->first);
      if (!rows_left && !changes_left) return keys;
      if (changes_left && (!rows_left || !(row->first < c->first))) {
        if (c->second) keys.push_back(c->first);
        if (rows_left && !(c->first < row->first)) ++row;
        ++c;
      } else {
        keys.push_back(row->first);
        ++row;
      }
    }
  }

  const Changes& changes() const { return changes_; }
  // A row read from the database at start.
  void load(Key key, StoredValue value) { committed_.insert_or_assign(std::move(key), std::move(value)); }
  // The changes have been written: they become the committed rows.
  void settle() {
    for (auto& [key, value] : changes_) {
      if (value) {
        committed_.insert_or_assign(key, std::move(*value));
      } else {
        committed_.erase(key);
      }
    }
    changes_.clear();
  }

 private:
  void change(Key key, Change value) {
    auto row = committed_.find(key);
    bool as_committed = value ? row != committed_.end() && row->second == *value : row == committed_.end();
    if (as_committed) {
      changes_.erase(key);
    } else {
      changes_.insert_or_assign(std::move(key), std::move(value));
    }
  }

  std::map<Key, StoredValue, std::less<>> committed_;
  Changes changes_;
};

}  // namespace zub
