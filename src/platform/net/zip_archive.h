#pragma once
// A zip archive read from a file (a downloaded content archive). Its entries come with names and sizes
// as the archive states them; the checks below say which of them are unsafe to unpack, and the game
// decides what to do about an archive that holds some.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

struct zip;
struct zip_file;

namespace zub::net {

struct ZipEntry {
  std::uint64_t index = 0;  // in the archive's order
  std::string name;         // the path inside the archive, with "/" between folders
  std::uint64_t size = 0;   // bytes once unpacked, as the archive states it
  bool directory = false;   // a folder entry: its name ends with "/"
  bool link = false;        // a symbolic link
};

// The data of one entry, read in pieces.
class ZipEntryStream {
 public:
  explicit ZipEntryStream(zip_file* file) : file_(file) {}
  ZipEntryStream(ZipEntryStream&& other) noexcept : file_(std::exchange(other.file_, nullptr)) {}
  ZipEntryStream& operator=(ZipEntryStream&&) = delete;
  ~ZipEntryStream();
  bool is_open() const { return file_ != nullptr; }
  // Fills the front of buffer; the count read, 0 at the end, -1 on damaged data.
  std::int64_t read(std::span<std::uint8_t> buffer);

 private:
  zip_file* file_;
};

class ZipArchive {
  struct Key {
    explicit Key() = default;
  };

 public:
  // None when the file is missing or not a zip archive; error says why.
  static std::unique_ptr<ZipArchive> open(const std::filesystem::path& file, std::string* error = nullptr);
  // Made by open() only.
  ZipArchive(Key, zip* archive) : archive_(archive) {}
  ~ZipArchive();
  ZipArchive(const ZipArchive&) = delete;
  ZipArchive& operator=(const ZipArchive&) = delete;

  const std::vector<ZipEntry>& entries() const { return entries_; }
  // The bytes that unpacking every entry would write, as the archive states them.
  std::uint64_t unpacked_size() const;
  ZipEntryStream open_entry(const ZipEntry& entry) const;

  // Why an entry must not be unpacked (a link, or a name that is absolute or climbs out of the folder
  // with ".."); empty when it is safe.
  static std::string unsafe_reason(const ZipEntry& entry);
  // The first reason to refuse the whole archive: an unsafe entry, or more than max_bytes unpacked;
  // empty when there is none.
  std::string check(std::uint64_t max_bytes) const;
  // Writes one entry under folder, whole or not at all (a folder entry makes its folder); refuses an
  // unsafe entry and one whose data exceeds its stated size. Returns the error, empty on success.
  std::string extract(const ZipEntry& entry, const std::filesystem::path& folder) const;

 private:
  zip* archive_;
  std::vector<ZipEntry> entries_;
};

}  // namespace zub::net
