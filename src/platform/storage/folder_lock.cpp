/*
 * Takes the lock without waiting and ties it to a file descriptor, which the destructor closes to
 * release it.
 */
#include "platform/storage/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace zub {

FolderLock::Outcome FolderLock::take(const std::filesystem::path& file, std::optional<FolderLock>& lock,
                                     std::string& error) {
  int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) {
    error = file.string() + ": " + std::strerror(errno);
    return Outcome::failed;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Saved first, because close may overwrite errno.
    int cause = errno;
    ::close(fd);
    if (cause == EWOULDBLOCK) return Outcome::held_elsewhere;
    error = file.string() + ": " + std::strerror(cause);
    return Outcome::failed;
  }
  // The constructor is private, so the lock is built here and moved in; the temporary is left with
  // -1 and closes nothing.
  lock.emplace(FolderLock(fd));
  return Outcome::taken;
}

FolderLock::~FolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace zub
