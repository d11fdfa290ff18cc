/*
 * Collects bytes in a temporary file and renames it over the target on commit(). The first failure
 * is remembered and makes later writes and the commit fail; the destructor tidies up whatever was
 * not committed.
 */
#include "platform/net/file_writer.h"

#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

#include <fmt/format.h>

namespace zub::net {

FileWriter::FileWriter(std::filesystem::path target) : target_(std::move(target)) {
  temporary_ = target_;
  // "a.zip" becomes "a.zip.part" in the same folder, so the rename stays within one file system.
  temporary_ += ".part";
  std::error_code ec;
  if (target_.has_parent_path()) std::filesystem::create_directories(target_.parent_path(), ec);
  if (ec) {
    fail(fmt::format("cannot make the folder {}: {}", target_.parent_path().string(), ec.message()));
    return;
  }
  file_ = std::fopen(temporary_.c_str(), "wb");
  if (!file_) fail(fmt::format("cannot write {}: {}", temporary_.string(), std::strerror(errno)));
}

FileWriter::~FileWriter() {
  if (file_) std::fclose(file_);
  if (!committed_) {
    std::error_code ec;
    std::filesystem::remove(temporary_, ec);
  }
}

void FileWriter::fail(std::string what) {
  // Keeps the first failure, as later ones tend to follow from it.
  if (error_.empty()) error_ = std::move(what);
}

bool FileWriter::write(std::span<const std::uint8_t> bytes) {
  if (!ok()) return false;
  if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) {
    fail(fmt::format("cannot write {}: {}", temporary_.string(), std::strerror(errno)));
    return false;
  }
  written_ += bytes.size();
  return true;
}

bool FileWriter::commit() {
  if (!ok() || committed_) return ok();
  // Closing flushes buffered bytes, so a full disk may show only here. The pointer is cleared even
  // on failure, because the destructor must not close the file twice.
  const bool closed = std::fclose(std::exchange(file_, nullptr)) == 0;
  if (!closed) {
    fail(fmt::format("cannot write {}: {}", temporary_.string(), std::strerror(errno)));
    return false;
  }
  std::error_code ec;
  std::filesystem::rename(temporary_, target_, ec);
  if (ec) {
    fail(fmt::format("cannot put {} in place: {}", target_.string(), ec.message()));
    return false;
  }
  committed_ = true;
  return true;
}

}  // namespace zub::net
