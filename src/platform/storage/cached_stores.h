#pragma once
// The three stores read through their caches, and a writer that makes a frame's changes last.
#include <memory>
#include <string>

#include "platform/storage/cached_preferences.h"
#include "platform/storage/cached_saves.h"

namespace zub {

// The changes of one frame, all of which are written together or not at all.
struct FrameChanges {
  const LayeredTable<std::string>::Changes& protected_prefs;
  const LayeredTable<std::string>::Changes& plain_prefs;
  const LayeredTable<SaveKey>::Changes& saves;
};

class StoreWriter {
 public:
  virtual ~StoreWriter() = default;
  // Writes every change in one transaction, or none of them; returns the error, empty on success.
  virtual std::string write(const FrameChanges& changes) = 0;
};

class CachedStores : public Stores {
 public:
  // Without a writer the stores live in memory only.
  explicit CachedStores(std::unique_ptr<StoreWriter> writer = nullptr) : writer_(std::move(writer)) {}

  CachedPreferences& protected_prefs() override { return protected_; }
  CachedPreferences& plain_prefs() override { return plain_; }
  CachedSaves& saves() override { return saves_; }
  void commit() override;
  bool last_write_failed() const override { return !write_error_.empty(); }
  const std::string& write_error() const override { return write_error_; }

 private:
  std::unique_ptr<StoreWriter> writer_;
  CachedPreferences protected_;
  CachedPreferences plain_;
  CachedSaves saves_;
  std::string write_error_;
};

}  // namespace zub
