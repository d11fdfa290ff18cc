#pragma once
// A file written whole or not at all: the bytes go to a temporary file beside it, which replaces the
// file only on commit(), so a failed download or unpacking never leaves half a file under its name.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <span>
#include <string>

namespace zub::net {

class FileWriter {
 public:
  // Creates the file's folder when it is missing.
  explicit FileWriter(std::filesystem::path target);
  ~FileWriter();  // removes the temporary file unless committed
  FileWriter(const FileWriter&) = delete;
  FileWriter& operator=(const FileWriter&) = delete;

  // False once anything has failed; error() says what.
  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }
  bool write(std::span<const std::uint8_t> bytes);
  std::uint64_t written() const { return written_; }
  // Puts the file in place; false (and nothing changed) when a write or the rename failed.
  bool commit();

 private:
  void fail(std::string what);
  std::filesystem::path target_;
  std::filesystem::path temporary_;
  std::FILE* file_ = nullptr;
  std::uint64_t written_ = 0;
  bool committed_ = false;
  std::string error_;
};

}  // namespace zub::net
