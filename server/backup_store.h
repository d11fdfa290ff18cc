#pragma once
// Backups keyed by device: the progress, fighters and moves records, each kept byte for byte as sent.

#include <optional>
#include <string>
#include <string_view>

#include "storage.h"

namespace zub::server {

enum class BackupPart { progress, fighters, moves };

class BackupStore {
 public:
  explicit BackupStore(Storage& storage);

  // A first registration stores the progress sent. Until the device has uploaded once, a later one replaces
  // it (a retried restore must not bring back an older wallet); after an upload it changes nothing, so that a
  // reinstall cannot wipe the backup. Returns whether anything was stored.
  bool register_device(std::string_view key, std::string_view progress);
  // Replaces all three records; a device not yet known is registered by it.
  void upload(std::string_view key, std::string_view progress, std::string_view fighters,
              std::string_view moves);
  bool known(std::string_view key);
  // The record last stored, empty when never uploaded; none for a device not known.
  std::optional<std::string> read(std::string_view key, BackupPart part);
  // Number of devices known.
  long long count();

 private:
  Storage& storage_;
  Statement register_;
  Statement upload_;
  Statement known_;
  Statement read_progress_;
  Statement read_fighters_;
  Statement read_moves_;
  Statement count_;
};

}  // namespace zub::server
