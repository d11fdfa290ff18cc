#pragma once
// An exclusive lock on the data folder (flock on a lock file), held while the game runs, so a second
// copy of the game cannot write the same stores. The system drops it when the process ends, killed or not.
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

namespace zub {

class FolderLock {
 public:
  enum class Outcome { taken, held_elsewhere, failed };

  // Takes the lock of `file`, creating the file; `error` tells why when the outcome is failed.
  static Outcome take(const std::filesystem::path& file, std::optional<FolderLock>& lock, std::string& error);

  FolderLock(FolderLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  FolderLock& operator=(FolderLock&&) = delete;
  ~FolderLock();

 private:
  explicit FolderLock(int fd) : fd_(fd) {}
  int fd_;
};

}  // namespace zub
